# Makes the Windows zip from a Windows build: `cmake --build build-windows
# --target zip`, run as a script (cmake -P) by that target. The zip holds
# one folder, ${CRICKET_ZIP_NAME}/, with cricket.exe, the data files beside
# it, the README and the licence.
#
# Two builds of one commit give the same zip, byte for byte: the files go in
# sorted by name, every time stamp is the last commit's (SOURCE_DATE_EPOCH,
# when set, wins), the modes are fixed, and zip -X stores no owner and no
# extra time stamps.
#   -DCRICKET_BUILD_DIR=... -DCRICKET_SOURCE_DIR=... -DCRICKET_ZIP_NAME=...
#   -DCRICKET_ZIP_TOOL=...

set(stage ${CRICKET_BUILD_DIR}/zip-stage)
set(folder ${stage}/${CRICKET_ZIP_NAME})
set(zip_file ${CRICKET_BUILD_DIR}/${CRICKET_ZIP_NAME}.zip)
file(REMOVE_RECURSE ${stage} ${zip_file})

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${CRICKET_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_failed ERROR_QUIET)
  if(NOT git_failed EQUAL 0)
    message(FATAL_ERROR "no git commit to date the zip from: set SOURCE_DATE_EPOCH")
  endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: ${epoch}")
endif()

# strip writes a time stamp into cricket.exe: the commit's, from SOURCE_DATE_EPOCH.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
  ${CMAKE_COMMAND} --install ${CRICKET_BUILD_DIR} --prefix ${folder} --strip
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# file(GLOB) lists in lexicographic order.
file(GLOB_RECURSE files RELATIVE ${stage} ${folder}/*)
foreach(file IN LISTS files)
  if(file MATCHES "\\.exe$")
    file(CHMOD ${stage}/${file} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
      GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD ${stage}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()
# zip stores local time: in UTC every build stores the same.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC touch -d @${epoch} ${files}
  WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CRICKET_ZIP_TOOL} -X -D -q -9 ${zip_file}
  ${files} WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${stage})
message(STATUS "Made ${zip_file}")
