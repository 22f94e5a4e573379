# What makes a download's zip the same bytes from every build of one
# commit, for the Windows zip (cmake/windows_zip.cmake) and the site's
# (cmake/site_zip.cmake), both run as scripts (cmake -P).

# The commit's time in seconds, as SOURCE_DATE_EPOCH (one already set
# wins), into the variable named.
function(cricket_source_date source_dir out_var)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
  else()
    execute_process(COMMAND git -C ${source_dir} log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_failed ERROR_QUIET)
    if(NOT git_failed EQUAL 0)
      message(FATAL_ERROR "no git commit to date the zip from: set SOURCE_DATE_EPOCH")
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: ${epoch}")
  endif()
  set(${out_var} ${epoch} PARENT_SCOPE)
endfunction()

# Zips every file under the folder `stage` into `zip_file`: sorted by name,
# every time stamp the commit's, fixed modes (programs, named by the regular
# expression `programs`, 755, the rest 644), and no owner nor extra time
# stamps (zip -X).
function(cricket_stamped_zip zip_tool stage zip_file epoch programs)
  # file(GLOB) lists in lexicographic order.
  file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/*)
  foreach(file IN LISTS files)
    if(file MATCHES "${programs}")
      file(CHMOD ${stage}/${file} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
        GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    else()
      file(CHMOD ${stage}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
  endforeach()
  # zip stores local time: in UTC every build stores the same.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC touch -d @${epoch} ${files}
    WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${zip_tool} -X -D -q -9 ${zip_file}
    ${files} WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
