# Runs PROGRAM check on a copy of CONTENT whose event script KEY is replaced by the file SCRIPT; passes only when it
# exits with 1 and its output matches EXPECT.
set(Copy "${WORK}/content")
file(REMOVE_RECURSE "${Copy}")
file(COPY "${CONTENT}/" DESTINATION "${Copy}")
configure_file("${SCRIPT}" "${Copy}/Events/${KEY}.json" COPYONLY)
execute_process(COMMAND "${PROGRAM}" check --content "${Copy}"
	RESULT_VARIABLE Result OUTPUT_VARIABLE Out ERROR_VARIABLE Err TIMEOUT 20)
message("${Out}${Err}")
if(NOT Result EQUAL 1)
	message(FATAL_ERROR "expected exit code 1, got ${Result}")
endif()
if(NOT "${Out}${Err}" MATCHES "${EXPECT}")
	message(FATAL_ERROR "the output does not match: ${EXPECT}")
endif()
