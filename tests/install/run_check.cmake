# Runs a checking tool and fails when it fails or, with QUIET_STDERR, when it writes anything to
# standard error (man writes its warnings there, and exits 0 all the same); with QUIET, when it
# writes anything at all (desktop-file-validate exits 0 after warnings and hints):
#   cmake "-DCOMMAND=tool|arg|..." [-DQUIET_STDERR=ON | -DQUIET=ON] -P run_check.cmake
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
message("${out}${err}")
