# Runs the fuzzer for a bounded time over a scratch copy of the seed corpus.
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${FUZZER} -max_total_time=45 -timeout=5 -rss_limit_mb=2048 -max_len=65539
                        -dict=${CMAKE_CURRENT_LIST_DIR}/peer.dict ${WORK} ${SEEDS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a fault (exit ${result})")
endif()
