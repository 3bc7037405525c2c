#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package: installs what is missing, builds what the package holds in a build
# folder (build/ unless one is given) and makes kelmora_<version>_<arch>.deb there with CPack.
#   bash tools/package.sh [BUILD_FOLDER]
# The same commit gives the same package, wherever and whenever it is built: the times in it are
# SOURCE_DATE_EPOCH (by default the time of the changelog's latest entry), and files are made
# under umask 022, as Debian's package builders make them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash tools/deps.sh --package
umask 022
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l changelog -STimestamp)}
export SOURCE_DATE_EPOCH
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMORA_WERROR=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target kelmora kelmora_help_viewer kelmora_help kelmora_doc kelmora_manual_page
(cd "$build" && cpack -G DEB > /dev/null)
ls "$build"/kelmora_*.deb
