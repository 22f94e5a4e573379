# The Windows download: one zip holding cricket.exe with the data files
# beside it (the game reads them from the folder it is started in, or else
# from the folder of cricket.exe), the Windows players' README and the
# licence.
# Made with `cmake --build build-windows --target zip`
# (cmake/windows_zip.cmake).
install(TARGETS cricket RUNTIME DESTINATION ${CRICKET_INSTALL_PROGRAMDIR})
# Only the game's own pages and team files (cmake/data_files.cmake).
install(FILES ${CRICKET_DATA_SOURCES} DESTINATION ${CRICKET_INSTALL_GAMEDATADIR})
# The Windows players' own README (packaging/windows/README.txt: how to
# start and play the game on Windows, nothing of building it or of Linux),
# as Notepad opens it: with CRLF line ends.
configure_file(packaging/windows/README.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY
  NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  install(FILES LICENSE DESTINATION .)
endif()

find_program(CRICKET_ZIP_TOOL zip)
if(CRICKET_ZIP_TOOL)
  add_custom_target(zip
    COMMAND ${CMAKE_COMMAND} -DCRICKET_BUILD_DIR=${CMAKE_BINARY_DIR}
      -DCRICKET_SOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DCRICKET_ZIP_NAME=${CRICKET_PACKAGE_NAME}-${PROJECT_VERSION}-windows-x86_64
      -DCRICKET_ZIP_TOOL=${CRICKET_ZIP_TOOL} -P ${PROJECT_SOURCE_DIR}/cmake/windows_zip.cmake
    DEPENDS cricket
    COMMENT "Making the Windows zip"
    VERBATIM)
else()
  message(STATUS "zip not found (install zip): no Windows zip target")
endif()
