# Read by cpack before it packs: unless SOURCE_DATE_EPOCH is set, every time in the package is the
# last commit's, or outside git the date of the changelog's newest entry, so that two builds of
# one source give the same bytes wherever and whenever they run. Run as a script (cmake -P), it
# prints that time, for the Windows copy's archive.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CPACK_BROADSIDE_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT epoch MATCHES "^[0-9]+$")
    # The trailer line of the newest entry: " -- Name <address>  Fri, 18 Dec 2026 20:30:00 +0000".
    file(STRINGS ${CPACK_BROADSIDE_SOURCE_DIR}/packaging/changelog trailers REGEX "^ -- .*>  ")
    list(GET trailers 0 newest)
    string(REGEX REPLACE "^.*>  " "" date "${newest}")
    execute_process(COMMAND date -u -d "${date}" +%s
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo $ENV{SOURCE_DATE_EPOCH})
endif()
