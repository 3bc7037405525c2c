# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compares the files under ROOT with the list in EXPECTED (one path a line, relative to ROOT,
# sorted) and checks that the program is executable:
#   cmake -DROOT=... -DEXPECTED=... -DPROGRAM=usr/games/kelmora -P check_tree.cmake
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
list(SORT found)
file(STRINGS "${EXPECTED}" expected)
list(SORT expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${found})
set(extra ${found})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
    list(JOIN missing "\n  " missing_text)
    list(JOIN extra "\n  " extra_text)
    message(FATAL_ERROR "The installed tree differs.\nMissing:\n  ${missing_text}\n"
                        "Not expected:\n  ${extra_text}")
endif()
execute_process(COMMAND test -x "${ROOT}/${PROGRAM}" RESULT_VARIABLE not_executable)
if(not_executable)
    message(FATAL_ERROR "${PROGRAM} is not executable")
endif()
