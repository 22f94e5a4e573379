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

include(${CMAKE_CURRENT_LIST_DIR}/stamped_zip.cmake)
cricket_source_date(${CRICKET_SOURCE_DIR} epoch)

# strip writes a time stamp into cricket.exe: the commit's, from SOURCE_DATE_EPOCH.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
  ${CMAKE_COMMAND} --install ${CRICKET_BUILD_DIR} --prefix ${folder} --strip
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

cricket_stamped_zip(${CRICKET_ZIP_TOOL} ${stage} ${zip_file} ${epoch} "\\.exe$")
file(REMOVE_RECURSE ${stage})
message(STATUS "Made ${zip_file}")
