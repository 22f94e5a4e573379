# Read by cpack before it makes a package, the Debian one or the Windows
# zip. Every time stamp inside is the last commit's time (SOURCE_DATE_EPOCH,
# which CPack's archives honour), so two builds of one commit give the same
# bytes, wherever and whenever they are made. A SOURCE_DATE_EPOCH already
# set wins; outside a git checkout the time stamps are the files' own.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_CRICKET_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE cricket_commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE cricket_git_failed ERROR_QUIET)
  if(cricket_git_failed EQUAL 0 AND cricket_commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${cricket_commit_time}")
  else()
    message(WARNING "no git commit to date the package from: its time stamps are the files' own")
  endif()
endif()
