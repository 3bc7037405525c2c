# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening flags, as dpkg-buildflags (package dpkg-dev) gives them to Debian's own
# packages: fortified functions, the strong stack protector, relro and bind-now. Executables are
# position independent already: Debian's g++ makes PIE by default. Where dpkg-dev is not
# installed, the game is built without them (the package step installs it).
#
# The optimisation and debug flags stay those of the build type, and the fortified functions need
# optimisation: a Debug build leaves _FORTIFY_SOURCE out (glibc would warn, and -Werror fail).
# dpkg-buildflags' own file-prefix map is left out: it would name the folder CMake runs in.
# Reproducible.cmake maps the source and build folders instead.
function(kelmora_dpkg_buildflags variable out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env
                "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                "DEB_${variable}_MAINT_STRIP=-g -O2"
                ${KELMORA_DPKG_BUILDFLAGS} --get ${variable}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags (package dpkg-dev) failed: ${result}; configure "
                            "with -DKELMORA_HARDENING=OFF to build without hardening")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

find_program(KELMORA_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT KELMORA_DPKG_BUILDFLAGS)
    message(STATUS "Hardening: dpkg-buildflags (package dpkg-dev) not found, built without")
    return()
endif()

kelmora_dpkg_buildflags(CPPFLAGS cppflags)
kelmora_dpkg_buildflags(CXXFLAGS cxxflags)
kelmora_dpkg_buildflags(LDFLAGS ldflags)

foreach(flag IN LISTS cppflags)
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
        add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
    else()
        add_compile_options(${flag})
    endif()
endforeach()
add_compile_options(${cxxflags})
add_link_options(${ldflags})
list(JOIN cppflags " " cppflags_text)
list(JOIN cxxflags " " cxxflags_text)
list(JOIN ldflags " " ldflags_text)
message(STATUS "Hardening: ${cppflags_text} ${cxxflags_text} ${ldflags_text}")
