# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DFILES=<file,...> -DALLOWED=<folder,...> [-DNO_QT=ON] [-DSTAMP=<file>] -P CheckLayers.cmake
#
# Fails when a file includes a header of the project ("...") that is not written from the source
# root or whose folder is not among the allowed ones, or with NO_QT a header of Qt (<Q...>); writes
# STAMP when every include is allowed.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" files "${FILES}")
string(REPLACE "," ";" allowed "${ALLOWED}")
set(errors "")
foreach(file IN LISTS files)
    if(NO_QT)
        file(STRINGS ${file} qt_lines REGEX "^[ \t]*#[ \t]*include[ \t]+<Q")
        foreach(line IN LISTS qt_lines)
            string(STRIP "${line}" line)
            string(APPEND errors "${file}: ${line}: this folder uses no Qt\n")
        endforeach()
    endif()
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]*)\".*" "\\1" header "${line}")
        get_filename_component(header_folder "${header}" DIRECTORY)
        if(header_folder STREQUAL "")
            string(APPEND errors "${file}: \"${header}\" is not written from the source root\n")
        elseif(NOT header_folder IN_LIST allowed)
            string(APPEND errors
                "${file}: \"${header}\" lies in ${header_folder}, which this folder may not "
                "include (it may include: ${ALLOWED})\n")
        endif()
    endforeach()
endforeach()
if(errors)
    # One line a fault, unwrapped (message() would fold them).
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${errors}")
    message(FATAL_ERROR "Includes across the layers: see the lines above.")
endif()
if(STAMP)
    file(WRITE ${STAMP} "")
endif()
