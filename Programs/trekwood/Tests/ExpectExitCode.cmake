# Runs PROGRAM with ARGS; passes only when it exits with CODE and, when EXPECT is given, its output matches it.
execute_process(COMMAND "${PROGRAM}" ${ARGS} RESULT_VARIABLE Result OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
message("${Out}${Err}")
if(NOT Result EQUAL CODE)
	message(FATAL_ERROR "expected exit code ${CODE}, got ${Result}")
endif()
if(DEFINED EXPECT AND NOT "${Out}${Err}" MATCHES "${EXPECT}")
	message(FATAL_ERROR "the output does not match: ${EXPECT}")
endif()
