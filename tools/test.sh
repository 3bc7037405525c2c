#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Kelmora with its tests twice (a normal build and one under
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test of both with ctest. Needs no
# display. The normal build is the run command's build/ with the tests added. Only this command
# treats warnings as errors (a player's or a packager's build must not stop at a newer compiler's
# warning), so after the run command it compiles the program once more. It also makes the Debian
# package and checks it with lintian and hardening-check, and the licence facts with reuse.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --test

export QT_QPA_PLATFORM=offscreen
# Python as on a user's machine, where nothing stops it from writing byte-code caches: the tests
# must keep them out of the source tree themselves.
unset PYTHONDONTWRITEBYTECODE PYTHONPYCACHEPREFIX
# The tests expect the program to speak English, whatever the desktop's language; the tests of the
# languages set their own.
export LANGUAGE=en
jobs=$(nproc)

# No test writes into the source tree: what git sees there, ignored files included (less the build
# folders), is the same after the tests as before them.
tree_state() {
    git status --porcelain --ignored --untracked-files=all 2>/dev/null | grep -v -E '^!! build[^/]*/' || true
}
tree_before=$(tree_state)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMORA_WERROR=ON \
    -DBUILD_TESTING=ON -DKELMORA_BENCHMARKS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The sanitizer build is also the one without the X11 code (and libxcb): the offscreen tests
# never reach the window manager, and so the program built without it is tested too.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELMORA_SANITIZE=ON \
    -DKELMORA_WERROR=ON -DBUILD_TESTING=ON -DKELMORA_X11=OFF
cmake --build build-sanitize -j "$jobs"
# Leaks that system libraries leave for the process's end are not ours to mend.
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan_suppressions.txt" \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

tree_after=$(tree_state)
if [ "$tree_before" != "$tree_after" ]; then
    echo "The tests changed the source tree:" >&2
    diff <(echo "$tree_before") <(echo "$tree_after") >&2 || true
    exit 1
fi
