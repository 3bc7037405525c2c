#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings the translation files up to date with the program's texts: new texts are added to every
# translations/kelmora_<language>.ts as unfinished, texts no longer in the program are dropped.
# A new language: add its code to KELMORA_LANGUAGES (CMakeLists.txt), then run this, which makes
# its file.
#   bash tools/update_translations.sh
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
languages=$(sed -n 's/^set(KELMORA_LANGUAGES \(.*\))$/\1/p' CMakeLists.txt)
ts=()
for language in $languages; do ts+=("translations/kelmora_$language.ts"); done
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h ui app -ts "${ts[@]}"
