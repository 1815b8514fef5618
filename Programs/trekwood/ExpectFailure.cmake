# Runs PROGRAM check on DB; passes only when it exits with 1 and its output matches EXPECT.
execute_process(COMMAND "${PROGRAM}" check --content "${CONTENT}" --db "${DB}"
	RESULT_VARIABLE Result OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
message("${Out}${Err}")
if(NOT Result EQUAL 1)
	message(FATAL_ERROR "expected exit code 1, got ${Result}")
endif()
if(NOT "${Out}${Err}" MATCHES "${EXPECT}")
	message(FATAL_ERROR "the output does not match: ${EXPECT}")
endif()
