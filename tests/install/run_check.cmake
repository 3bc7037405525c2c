# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a checking tool and fails when it fails or, with QUIET_STDERR, when it writes anything to
# standard error (man writes its warnings there, and exits 0 all the same); with QUIET, when it
# writes anything at all (desktop-file-validate exits 0 after warnings and hints); with
# EXPECTED_OUTPUT, when its standard output is anything else:
#   cmake "-DCOMMAND=tool|arg|..." [-DQUIET_STDERR=ON | -DQUIET=ON] [-DEXPECTED_OUTPUT=...]
#         -P run_check.cmake
string(REPLACE "|" ";" COMMAND "${COMMAND}")
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${COMMAND} failed (${result}):\n${out}${err}")
endif()
if(QUIET_STDERR AND NOT err STREQUAL "")
    message(FATAL_ERROR "${COMMAND} warned:\n${err}")
endif()
if(QUIET AND NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "${COMMAND} warned:\n${out}${err}")
endif()
if(DEFINED EXPECTED_OUTPUT AND NOT out STREQUAL EXPECTED_OUTPUT)
    message(FATAL_ERROR "${COMMAND} wrote:\n${out}\ninstead of:\n${EXPECTED_OUTPUT}")
endif()
message("${out}${err}")
