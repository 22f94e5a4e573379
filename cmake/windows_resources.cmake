# What cricket.exe carries for Windows: its version (the project's own), an
# icon for Explorer and the taskbar, and a manifest (UTF-8 as its code page,
# long paths, the Windows versions it was made for), compiled by windres.
enable_language(RC)
set(CRICKET_RC_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/cricket.ico)
set(CRICKET_RC_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/cricket.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/cricket.rc.in
  ${CMAKE_CURRENT_BINARY_DIR}/cricket.rc @ONLY)
target_sources(cricket PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/cricket.rc)
# windres reads the icon and the manifest itself: a change to them rebuilds.
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/cricket.rc PROPERTIES
  OBJECT_DEPENDS "${CRICKET_RC_ICON};${CRICKET_RC_MANIFEST}")
