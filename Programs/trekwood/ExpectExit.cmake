# Runs PROGRAM with ARGS (a ;-list); passes only when it exits with CODE and its output matches EXPECT.
execute_process(COMMAND "${PROGRAM}" ${ARGS} RESULT_VARIABLE Result OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
message("${Out}${Err}")
if(NOT Result EQUAL "${CODE}")
	message(FATAL_ERROR "expected exit code ${CODE}, got ${Result}")
endif()
if(NOT "${Out}${Err}" MATCHES "${EXPECT}")
	message(FATAL_ERROR "the output does not match: ${EXPECT}")
endif()
