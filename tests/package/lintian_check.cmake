# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs lintian with every tag shown (pedantic, information, experimental) on the package DEB, and
# fails on any error or warning, and on any other tag that the README does not name (it explains
# each one that is accepted):
#   cmake -DDEB=... -DREADME=.../README.md -P lintian_check.cmake
execute_process(COMMAND lintian --pedantic --display-info --display-experimental --fail-on none
                        "${DEB}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian failed (${result}):\n${out}${err}")
endif()
file(READ "${README}" readme)
string(REGEX MATCHALL "(^|\n)[A-Z]: [^\n]*" lines "${out}")
set(problems "")
foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(NOT line MATCHES "^([A-Z]): [^ ]+: ([^ ]+)")
        continue()
    endif()
    set(kind "${CMAKE_MATCH_1}")
    set(tag "${CMAKE_MATCH_2}")
    if(kind STREQUAL "E" OR kind STREQUAL "W")
        string(APPEND problems "${line}\n")
    elseif(NOT readme MATCHES "`${tag}`")
        string(APPEND problems "${line}    (not explained in the README)\n")
    endif()
endforeach()
if(NOT problems STREQUAL "")
    message(FATAL_ERROR "lintian:\n${problems}")
endif()
message("${out}")
