# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's libraries form layers: each folder may include headers of its own and of the
# folders below it, never of one above it. Every header is included by its path from the source
# root ("ui/board/board_view.h"), so the folder of an include tells its layer.
#
#   kelmora_layer(<target> <folder> [NO_QT] [MAY_INCLUDE <folder>...])
#
# gives <target> the source root as its include folder and makes building it check, before
# anything is compiled, that its sources and headers include nothing but their own folder and the
# folders named (and, with NO_QT, no header of Qt). The check (cmake/CheckLayers.cmake) fails the build and names the file and line.

set(KELMORA_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)

function(kelmora_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "NO_QT" "" "MAY_INCLUDE")
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    file(GLOB files CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layer)
    string(REPLACE ";" "," allowed "${folder};${ARG_MAY_INCLUDE}")
    string(REPLACE ";" "," checked "${files}")
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFILES=${checked} -DALLOWED=${allowed}
                -DNO_QT=${ARG_NO_QT} -DSTAMP=${stamp} -P ${KELMORA_LAYER_CHECK}
        DEPENDS ${files} ${KELMORA_LAYER_CHECK}
        COMMENT "Checking the includes of ${folder}"
        VERBATIM
    )
    add_custom_target(${target}_layer DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layer)
endfunction()
