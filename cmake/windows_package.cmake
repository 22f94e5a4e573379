# The Windows download: one zip holding cricket.exe with the data files
# beside it (the game reads them from the folder it is started in, or else
# from the folder of cricket.exe), the Windows players' README and the
# licence, and the licence notices of what cricket.exe holds.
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
# The licence texts of what is linked into cricket.exe: MinGW-w64's
# runtime and winpthreads, GCC's libraries (cmake/notices.cmake).
set(cricket_notices ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
add_custom_command(OUTPUT ${cricket_notices}
  COMMAND ${CMAKE_COMMAND} -DKIND=windows -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${cricket_notices}
    -P ${PROJECT_SOURCE_DIR}/cmake/notices.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/notices.cmake ${PROJECT_SOURCE_DIR}/packaging/cpp_parts.json
    ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "The licence notices of what cricket.exe holds"
  VERBATIM)
add_custom_target(notices ALL DEPENDS ${cricket_notices})
install(FILES ${cricket_notices} DESTINATION .)

find_program(CRICKET_ZIP_TOOL zip)
if(CRICKET_ZIP_TOOL)
  add_custom_target(zip
    COMMAND ${CMAKE_COMMAND} -DCRICKET_BUILD_DIR=${CMAKE_BINARY_DIR}
      -DCRICKET_SOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DCRICKET_ZIP_NAME=${CRICKET_DOWNLOAD_STEM_windows}
      -DCRICKET_ZIP_TOOL=${CRICKET_ZIP_TOOL} -P ${PROJECT_SOURCE_DIR}/cmake/windows_zip.cmake
    DEPENDS cricket notices
    COMMENT "Making the Windows zip"
    VERBATIM)
else()
  message(STATUS "zip not found (install zip): no Windows zip target")
endif()

# The Windows installer: the same files in Program Files, a Start-menu
# shortcut and an entry in "Apps & features" (cmake/windows_msi.cmake).
# wixl and msibuild are Debian's wixl and msitools, faketime its faketime.
find_program(CRICKET_WIXL wixl)
find_program(CRICKET_MSIBUILD msibuild)
find_program(CRICKET_FAKETIME faketime)
if(CRICKET_WIXL AND CRICKET_MSIBUILD AND CRICKET_FAKETIME)
  add_custom_target(msi
    COMMAND ${CMAKE_COMMAND} -DCRICKET_BUILD_DIR=${CMAKE_BINARY_DIR}
      -DCRICKET_SOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DCRICKET_MSI_NAME=${CRICKET_DOWNLOAD_STEM_msi}
      -DCRICKET_VERSION=${PROJECT_VERSION} -DCRICKET_WIXL=${CRICKET_WIXL}
      -DCRICKET_MSIBUILD=${CRICKET_MSIBUILD} -DCRICKET_FAKETIME=${CRICKET_FAKETIME}
      -P ${PROJECT_SOURCE_DIR}/cmake/windows_msi.cmake
    DEPENDS cricket notices
    COMMENT "Making the Windows installer"
    VERBATIM)
else()
  message(STATUS "wixl, msibuild or faketime not found (install wixl msitools faketime): no installer target")
endif()
