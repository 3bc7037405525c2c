# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs `reuse lint` over the files the project ships, copied into a folder of the build, so that
# nothing a build, a test run or a developer leaves in the source tree is taken for the project's.
# In a git checkout the files shipped are those git tracks; in a tree without git (a release's
# sources) every file, less what .gitignore leaves out and the build folder.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DCOPY=... -P reuse_lint_shipped.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND git -C "${SOURCE_DIR}" -c core.quotepath=off ls-files
    RESULT_VARIABLE git_result OUTPUT_VARIABLE tracked ERROR_QUIET)
if(git_result EQUAL 0 AND NOT tracked STREQUAL "")
    string(REPLACE "\n" ";" files "${tracked}")
    list(FILTER files EXCLUDE REGEX "^$")
else()
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
    list(FILTER files EXCLUDE REGEX "^\\.git/")
    file(RELATIVE_PATH build_in_source "${SOURCE_DIR}" "${BUILD_DIR}")
    if(NOT build_in_source MATCHES "^\\.\\.")
        string(REGEX REPLACE "([][+.*?^$()|\\\\])" "\\\\\\1" build_in_source "${build_in_source}")
        list(FILTER files EXCLUDE REGEX "^${build_in_source}/")
    endif()
    # The patterns of .gitignore, in the simple forms it uses: "/name" at the top only, "name/"
    # a folder, "*" within one path step.
    file(STRINGS "${SOURCE_DIR}/.gitignore" patterns REGEX "^[^#]")
    foreach(pattern IN LISTS patterns)
        string(STRIP "${pattern}" pattern)
        set(anchor "(^|/)")
        if(pattern MATCHES "^/")
            set(anchor "^")
            string(SUBSTRING "${pattern}" 1 -1 pattern)
        endif()
        set(tail "$")
        if(pattern MATCHES "/$")
            set(tail "/")
            string(REGEX REPLACE "/$" "" pattern "${pattern}")
        endif()
        string(REGEX REPLACE "([][+.?^$()|\\\\])" "\\\\\\1" pattern "${pattern}")
        string(REPLACE "*" "[^/]*" pattern "${pattern}")
        list(FILTER files EXCLUDE REGEX "${anchor}${pattern}${tail}")
    endforeach()
endif()

file(REMOVE_RECURSE "${COPY}")
foreach(name IN LISTS files)
    if(EXISTS "${SOURCE_DIR}/${name}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${name}")
        get_filename_component(folder "${COPY}/${name}" DIRECTORY)
        file(COPY "${SOURCE_DIR}/${name}" DESTINATION "${folder}")
    endif()
endforeach()

execute_process(COMMAND reuse --root "${COPY}" lint RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "reuse lint found files without licence facts (${result})")
endif()
