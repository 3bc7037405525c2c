#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package twice from the same commit (HEAD unless one is given), each time in a
# fresh copy of its files, in folders of different names, with build folders of different names,
# one build after the other, and checks that the two packages are the same bytes and that no file
# in them names a folder of the build. When they differ, diffoscope shows where.
#   bash tools/check_reproducible.sh [COMMIT]
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse "${1:-HEAD}")
bash tools/deps.sh diffoscope-minimal

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build() {  # build FOLDER BUILD_FOLDER: the commit's files, freshly written, packaged
    mkdir -p "$work/$1"
    git archive "$commit" | tar -x -m -C "$work/$1"
    (cd "$work/$1" && bash tools/package.sh "$2" > /dev/null)
    cp "$work/$1/$2"/kelmora_*.deb "$work/$1.deb"
}
build first build
build second-with-a-longer-name build-of-the-package

if ! cmp -s "$work/first.deb" "$work/second-with-a-longer-name.deb"; then
    diffoscope "$work/first.deb" "$work/second-with-a-longer-name.deb" || true
    echo "check_reproducible: the two packages of $commit differ" >&2
    exit 1
fi
mkdir "$work/unpacked"
dpkg-deb -x "$work/first.deb" "$work/unpacked"
if grep -rlaF -e "$work" -e "$PWD" "$work/unpacked"; then
    echo "check_reproducible: the files above name a folder of the build" >&2
    exit 1
fi
echo "check_reproducible: the two packages of $commit are the same: $(sha256sum < "$work/first.deb")"
