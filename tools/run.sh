#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds what the game needs (the program and its help file, not the
# tests and benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The program's own check, made before anything is built: without a desktop session it cannot
# show its windows.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "kelmora: no display found: set DISPLAY or start it from a desktop session" >&2
    exit 1
fi
bash tools/deps.sh
# Warnings are not errors here: only the test command treats them so.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMORA_WERROR=OFF
cmake --build build -j "$(nproc)" --target kelmora kelmora_help
exec build/app/kelmora
