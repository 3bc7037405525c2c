# The Debian package, made by CPack from the same install as `cmake --install`:
#   cd build && cpack -G DEB        ->  build/kelmora_2.0_<arch>.deb
# Its dependencies are computed from the program by dpkg-shlibdeps (packages dpkg-dev and file),
# plus what Qt loads at run time and the binary does not name: the SQLite driver through which Qt
# Help reads the help file. (The X11 platform plugin comes with libqt6gui6.)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "drop pieces into an upright grid and line them up before the computer does")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Kelmora is a game for one player against the computer. Pieces dropped into the columns of "
    "an upright grid come to rest in the lowest free cell, and whoever first lines up its "
    "winning number of pieces across, up or diagonally wins.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kelmora developers")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# Qt on a Wayland desktop without X11.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
