# Makes the Windows installer from a Windows build: `cmake --build
# build-windows --target msi`, run as a script (cmake -P) by that target.
# Its files are the zip's (cmake --install, stripped with the commit's
# time), each a component of its own, written into
# packaging/windows/cricket.wxs.in and built by wixl (Debian's wixl, of
# msitools).
#
# Two builds of one commit give the same installer: every GUID is a
# name-based UUID (SHA-1) of the game's name and version (and, for the
# package code, the commit), never a random one; the cabinet's files carry
# the commit's time; and wixl, which takes the installer's creation time
# from the clock and a random revision code, runs under faketime at the
# commit's time, the revision code then set to the package code by
# msibuild.
#   -DCRICKET_BUILD_DIR=... -DCRICKET_SOURCE_DIR=... -DCRICKET_MSI_NAME=...
#   -DCRICKET_VERSION=... -DCRICKET_WIXL=... -DCRICKET_MSIBUILD=... -DCRICKET_FAKETIME=...

include(${CMAKE_CURRENT_LIST_DIR}/stamped_zip.cmake)
cricket_source_date(${CRICKET_SOURCE_DIR} epoch)
execute_process(COMMAND git -C ${CRICKET_SOURCE_DIR} rev-parse HEAD
  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)

set(stage ${CRICKET_BUILD_DIR}/msi-stage)
set(msi_file ${CRICKET_BUILD_DIR}/${CRICKET_MSI_NAME}.msi)
file(REMOVE_RECURSE ${stage} ${msi_file})
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
  ${CMAKE_COMMAND} --install ${CRICKET_BUILD_DIR} --prefix ${stage} --strip
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The names the GUIDs are made from: a fixed namespace of the game's own.
set(namespace 7d3c7a52-8f0e-5b2a-9c41-6e2f1b0d4a93)
string(UUID CRICKET_MSI_UPGRADE_CODE NAMESPACE ${namespace} NAME "cricket-chase upgrade" TYPE SHA1 UPPER)
string(UUID CRICKET_MSI_PRODUCT_CODE NAMESPACE ${namespace} NAME "cricket-chase ${CRICKET_VERSION}"
  TYPE SHA1 UPPER)
string(UUID CRICKET_MSI_PACKAGE_CODE NAMESPACE ${namespace}
  NAME "cricket-chase ${CRICKET_VERSION} ${commit}" TYPE SHA1 UPPER)
string(UUID CRICKET_MSI_SHORTCUT_GUID NAMESPACE ${namespace} NAME "cricket-chase shortcut"
  TYPE SHA1 UPPER)

# One component per file, sorted by name, each with its file as key path.
file(GLOB files RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(CRICKET_MSI_FILE_COMPONENTS "")
set(CRICKET_MSI_COMPONENT_REFS "")
set(index 0)
foreach(name IN LISTS files)
  if(IS_DIRECTORY ${stage}/${name})
    message(FATAL_ERROR "the Windows install holds a folder, ${name}, that the installer has no place for")
  endif()
  math(EXPR index "${index} + 1")
  string(UUID guid NAMESPACE ${namespace} NAME "cricket-chase file ${name}" TYPE SHA1 UPPER)
  string(MAKE_C_IDENTIFIER "${name}" id)
  if(name STREQUAL "cricket.exe")
    set(id cricket.exe)
  endif()
  string(APPEND CRICKET_MSI_FILE_COMPONENTS
    "          <Component Id=\"File${index}\" Guid=\"${guid}\" Win64=\"yes\">\n"
    "            <File Id=\"${id}\" Name=\"${name}\" Source=\"msi-stage/${name}\" KeyPath=\"yes\"/>\n"
    "          </Component>\n")
  string(APPEND CRICKET_MSI_COMPONENT_REFS "      <ComponentRef Id=\"File${index}\"/>\n")
endforeach()
string(STRIP "${CRICKET_MSI_FILE_COMPONENTS}" CRICKET_MSI_FILE_COMPONENTS)
string(STRIP "${CRICKET_MSI_COMPONENT_REFS}" CRICKET_MSI_COMPONENT_REFS)
# wixl reads the sources by paths relative to the .wxs file, beside them.
file(COPY ${CRICKET_SOURCE_DIR}/packaging/windows/cricket.ico DESTINATION ${CRICKET_BUILD_DIR}/msi-icon)
set(CRICKET_MSI_ICON msi-icon/cricket.ico)
set(PROJECT_VERSION ${CRICKET_VERSION})
set(CRICKET_SUMMARY "Chase a target ball by ball in a text-mode game of cricket")
configure_file(${CRICKET_SOURCE_DIR}/packaging/windows/cricket.wxs.in ${CRICKET_BUILD_DIR}/cricket.wxs @ONLY)

# The cabinet stores each file's time: the commit's.
foreach(name IN LISTS files)
  execute_process(COMMAND touch -d @${epoch} ${stage}/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND date -u -d @${epoch} "+%Y-%m-%d %H:%M:%S"
  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
  ${CRICKET_FAKETIME} "${commit_time}" ${CRICKET_WIXL} -a x64 -o ${msi_file} ${CRICKET_BUILD_DIR}/cricket.wxs
  ERROR_VARIABLE wixl_errors RESULT_VARIABLE wixl_failed)
if(NOT wixl_failed EQUAL 0)
  message(FATAL_ERROR "wixl could not make ${msi_file}: ${wixl_errors}")
endif()
execute_process(COMMAND ${CRICKET_MSIBUILD} ${msi_file} -s "Cricket Chase" "The cricket developers"
  "x64;1033" "{${CRICKET_MSI_PACKAGE_CODE}}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${stage} ${CRICKET_BUILD_DIR}/msi-icon)
message(STATUS "Made ${msi_file}")
