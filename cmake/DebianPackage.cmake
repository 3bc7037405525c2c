# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, made by CPack from the same install as `cmake --install`:
#   cd build && cpack -G DEB        ->  build/kelmora_2.0_<arch>.deb
# (tools/package.sh builds what it holds and makes it.) Its dependencies are computed from the
# program and the help viewer's library by dpkg-shlibdeps (packages dpkg-dev and file), plus what
# Qt loads at run time and neither names: the SQLite driver through which Qt Help reads the help file. (The X11
# platform plugin comes with libqt6gui6.) With SOURCE_DATE_EPOCH set, as tools/package.sh sets it
# from the changelog, the same build gives the same bytes: every file in it bears that time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "drop pieces into an upright grid and line them up before the computer does")
# The control file's extended description, below the summary: lines of at most 80 characters,
# "." between paragraphs.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kelmora is a game for one player against the computer. Pieces dropped into\n"
    "the columns of an upright grid come to rest in the lowest free cell, and\n"
    "whoever first lines up its winning number of pieces across, up or diagonally\n"
    "wins.\n"
    ".\n"
    "Between games the board can be given 3 to 10 rows and columns, each side its\n"
    "own winning number, and the computer one of three levels: Beginner,\n"
    "Intermediate or Expert. It is played with the mouse or the keyboard, and a\n"
    "help file tells the rules.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The project has no domain of its own yet: kelmora.invalid is reserved never to resolve (see the
# README, "Installing"). The address is to change when the project has one.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kelmora developers <developers@kelmora.invalid>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# In a Wayland session the game runs through XWayland (see the README); Qt's Wayland platform is
# needed only on a Wayland desktop without any X server.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
# The game's own texts are in the program; Qt's few (standard buttons, the help viewer's context
# menus) come in the player's language from Qt's translations, English without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# The same package from the same build: its folders rwxr-xr-x whatever the umask, its times those
# of SOURCE_DATE_EPOCH, or else of the changelog's latest entry (CPackOptions.cmake).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_KELMORA_CHANGELOG_TIME ${KELMORA_CHANGELOG_TIME})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)
include(CPack)
