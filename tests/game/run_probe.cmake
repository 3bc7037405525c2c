# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Pipes a file of positions through kelmora-probe and compares its standard output, standard
# error and exit status with what is expected.
#
#   cmake -DPROBE=<tool> -DINPUT=<positions> -DEXPECTED_OUT=<file> [-DEXPECTED_ERR=<file>]
#         -DEXPECTED_STATUS=<n> [-DHOSTILE=ON | -DLONG_SKIPPED=ON] [-DOUTPUT=<file>]
#         -P run_probe.cmake
#
# With HOSTILE=ON the input is written here first: an overlong line of 100000 characters, control
# characters, a line of bars, a good position, and a last good position without a newline.
# With LONG_SKIPPED=ON it is written too: blank and comment lines of 300 characters and more,
# each between good positions.
# With OUTPUT the standard output goes to that file (such as /dev/full) and EXPECTED_OUT is not
# needed.
if(HOSTILE)
    string(REPEAT "9" 100000 long)
    string(ASCII 1 2 7 8 11 12 27 127 controls)
    string(REPEAT "|" 150 bars)
    file(WRITE "${INPUT}"
        "${long}\n"
        "6 8 4 4 0 | ${controls} . . . . . . .\n"
        "${bars}\n"
        "6 8 4 4 2 | c hh ch . c . . h\n"
        "6 8 4 4 1 | c hh ch . c . . h")
endif()
if(LONG_SKIPPED)
    string(REPEAT " " 300 blanks)
    string(REPEAT " \t" 5000 blanks_and_tabs)
    string(REPEAT "#" 300 hashes)
    set(good "6 8 4 4 0 | c hh ch . c . . h")
    file(WRITE "${INPUT}"
        "# ${blanks_and_tabs}\n"
        "${good}\n"
        "${blanks}\n"
        "${good}\n"
        "${blanks_and_tabs}\r\n"
        "${good}\n"
        "${hashes}\n"
        "${good}\n"
        "${blanks}${blanks}# a comment that starts after 600 blanks\n")
endif()

if(OUTPUT)
    set(output_to OUTPUT_FILE "${OUTPUT}")
    set(expected_out "")
else()
    set(output_to OUTPUT_VARIABLE out)
    file(READ "${EXPECTED_OUT}" expected_out)
endif()
execute_process(COMMAND "${PROBE}"
    INPUT_FILE "${INPUT}"
    ${output_to}
    ERROR_VARIABLE err
    RESULT_VARIABLE status)

set(expected_err "")
if(EXPECTED_ERR)
    file(READ "${EXPECTED_ERR}" expected_err)
endif()

set(failed FALSE)
if(NOT OUTPUT AND NOT out STREQUAL expected_out)
    message(SEND_ERROR "standard output differs.\nExpected:\n${expected_out}\nGot:\n${out}")
    set(failed TRUE)
endif()
if(NOT err STREQUAL expected_err)
    message(SEND_ERROR "standard error differs.\nExpected:\n${expected_err}\nGot:\n${err}")
    set(failed TRUE)
endif()
if(NOT status STREQUAL EXPECTED_STATUS)
    message(SEND_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}")
    set(failed TRUE)
endif()
if(failed)
    message(FATAL_ERROR "kelmora-probe on ${INPUT} does not give what is expected")
endif()
