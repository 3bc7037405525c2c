#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages that building and running Kelmora need, when any is missing;
# with --test also those that building and running its tests and benchmarks need (among them a
# private desktop with its accessibility bus and the screen reader Orca, for the screen reader's
# tests), with --package those that making the Debian package needs, with --screen-reader Orca
# (for tools/orca_game.sh without the tests), and the further packages named (a tool's own). Quick
# when everything is already there.
#   bash tools/deps.sh [--test] [--package] [--screen-reader] [PACKAGE...]
set -euo pipefail

# qt6-l10n-tools compiles the translations (lrelease) and finds the program's texts (lupdate);
# qt6-translations-l10n holds Qt's own texts in the game's languages. dpkg-dev, for the package
# and the tests: the build takes Debian's hardening flags from dpkg-buildflags where it is
# installed, and the package its dependencies from dpkg-shlibdeps.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools qt6-l10n-tools
    qt6-translations-l10n libqt6sql6-sqlite libgl-dev libxcb1-dev
)
screen_reader=(orca speech-dispatcher speech-dispatcher-audio-plugins libao4 bsdutils)
for arg in "$@"; do
    case "$arg" in
        --test)
            packages+=(
                dpkg-dev qt6-base-private-dev
                libgtest-dev libgmock-dev libbenchmark-dev
                desktop-file-utils appstream man-db file
                # The package's checks: lintian, hardening-check (devscripts), and reuse, which
                # asks git which files are the project's.
                lintian devscripts reuse git
                # The screen reader's test: a private X display, a session bus and the
                # accessibility bus, read through pyatspi.
                xvfb dbus-daemon libglib2.0-bin at-spi2-core python3 python3-gi python3-pyatspi
                gir1.2-atspi-2.0
                # The tests on real window systems: Xvfb (above), a window manager, a Wayland
                # compositor, Qt's Wayland platform, and tools that act as the desktop; GNOME's
                # compositor, headless with XWayland, on a session bus (dbus-daemon, above).
                openbox xdotool wmctrl x11-utils weston xwayland qt6-wayland mutter
                # What Orca speaks: Orca, speech-dispatcher, through which it speaks, with its
                # libao output, which the tests point at libao's null driver (a machine without a
                # sound device), and script, through which Orca's debug output is read.
                "${screen_reader[@]}"
            ) ;;
        --screen-reader) packages+=("${screen_reader[@]}") ;;
        --package) packages+=(dpkg-dev file) ;;
        *) packages+=("$arg") ;;
    esac
done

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
