# The Windows download: one zip holding cricket.exe with the data files
# beside it (the game reads them from the folder it is started in), the
# README and the licence. Made with `cpack -G ZIP` in the Windows build.
install(TARGETS cricket RUNTIME DESTINATION ${CRICKET_INSTALL_PROGRAMDIR})
# Only the game's own pages and team files (cmake/data_files.cmake).
install(FILES ${CRICKET_DATA_SOURCES} DESTINATION ${CRICKET_INSTALL_GAMEDATADIR})
install(FILES README.md DESTINATION .)
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  install(FILES LICENSE DESTINATION .)
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME cricket)
set(CPACK_PACKAGE_FILE_NAME cricket-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
