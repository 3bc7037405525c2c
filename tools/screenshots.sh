#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's screenshots again from the real windows (offscreen, at scale 1; no display
# needed): builds the tool kelmora-screenshots and writes docs/screenshots/playing.png and won.png,
# and the game in play in German and French, playing-de.png and playing-fr.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMORA_WERROR=ON -DBUILD_TESTING=ON \
    > /dev/null
cmake --build build -j "$(nproc)" --target kelmora-screenshots
build/tools/screenshots/kelmora-screenshots docs/screenshots
echo "Written: docs/screenshots/playing.png, won.png, playing-de.png and playing-fr.png"
