#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing (Orca among it), builds the program and plays a keyboard game with the
# screen reader Orca running on a private X display; prints what Orca said and the errors it
# logged. Needs no display of its own. A path as the first argument keeps Orca's debug output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --test --screen-reader
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target kelmora kelmora_help
exec /usr/bin/python3 -B tools/screen_reader/orca_game.py build/app/kelmora "$@"
