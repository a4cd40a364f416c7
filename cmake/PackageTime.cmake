# Read by cpack before it packs: unless SOURCE_DATE_EPOCH is set, every time in the package is the
# last commit's, or outside git the date of the changelog's newest entry, so that two builds of
# one source give the same bytes wherever and whenever they run.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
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
