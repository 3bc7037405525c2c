# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the package from the build BUILD_DIR into a fresh folder OUT as `cpack -G DEB` does, checks
# that it is DEB, and unpacks its files into ROOT:
#   cmake -DBUILD_DIR=... -DOUT=... -DDEB=.../kelmora_<version>_<arch>.deb -DROOT=... -P ...
file(REMOVE_RECURSE "${OUT}")
execute_process(
    COMMAND cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${DEB}")
    message(FATAL_ERROR "cpack did not make ${DEB} (${result}):\n${output}")
endif()
execute_process(COMMAND dpkg-deb -x "${DEB}" "${ROOT}" COMMAND_ERROR_IS_FATAL ANY)
