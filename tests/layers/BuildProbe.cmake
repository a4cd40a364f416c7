# Builds one probe and checks that it compiles exactly when its include is allowed; a forbidden one
# must fail for want of the header, not for any other reason.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(ALLOWED)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} should compile:\n${output}")
  endif()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled: ${HEADER} is reachable across a forbidden edge")
endif()
string(FIND "${output}" "${HEADER}" named)
if(named EQUAL -1 OR NOT output MATCHES "No such file|file not found")
  message(FATAL_ERROR "${TARGET} failed, but not for want of ${HEADER}:\n${output}")
endif()
