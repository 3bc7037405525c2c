#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running Kelmora need, when any is missing;
# with --test also those that building and running its tests and benchmarks need (among them a
# private desktop with its accessibility bus, for the screen reader's tests), and with
# --screen-reader the screen reader Orca besides, for tools/screen_reader/orca_game.py. Quick when
# everything is already there.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
    libqt6sql6-sqlite libgl-dev libxcb1-dev
)
case "${1:-}" in
    --test | --screen-reader)
        packages+=(
            qt6-base-private-dev
            libgtest-dev libgmock-dev libbenchmark-dev
            desktop-file-utils appstream man-db dpkg-dev file
            xvfb dbus-daemon libglib2.0-bin at-spi2-core python3 python3-gi python3-pyatspi
            gir1.2-atspi-2.0
        )
        ;;
esac
[ "${1:-}" = "--screen-reader" ] && packages+=(orca)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
