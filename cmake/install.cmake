# What `cmake --install` puts under the prefix: the program, its pages and
# team files, the manual page, the desktop entry and its icon, the README
# and the licence. The Debian package takes the same files, less the
# licence, whose text it carries in its copyright file, and with the README
# gzipped (cmake/package.cmake).

# Directories 0755 and files 0644 whatever the umask of the one installing.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(cricket_file_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

install(TARGETS cricket RUNTIME DESTINATION ${CRICKET_INSTALL_PROGRAMDIR} COMPONENT game)

# Only the game's own pages and team files (cmake/data_files.cmake), never
# whatever else is in data/.
install(FILES ${CRICKET_DATA_SOURCES} DESTINATION ${CRICKET_INSTALL_GAMEDATADIR}
  PERMISSIONS ${cricket_file_permissions} COMPONENT game)

# In a desktop's Games menu: an entry that starts the game in a terminal,
# and its icon in the hicolor theme.
install(FILES packaging/desktop/${CRICKET_PACKAGE_NAME}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  PERMISSIONS ${cricket_file_permissions} COMPONENT game)
install(FILES packaging/desktop/${CRICKET_PACKAGE_NAME}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  PERMISSIONS ${cricket_file_permissions} COMPONENT game)

# The players' README; the Debian package carries it gzipped instead
# (cmake/package.cmake).
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
  PERMISSIONS ${cricket_file_permissions} COMPONENT readme)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
  PERMISSIONS ${cricket_file_permissions} COMPONENT licence)

# gzip -9n: the best compression, and no file name or time stamp inside, so
# the same page always gives the same bytes.
find_program(CRICKET_GZIP gzip)

# Makes ${output} (in the build folder) the gzipped copy of ${source}.
function(cricket_gzip source output)
  cmake_path(REMOVE_EXTENSION output LAST_ONLY OUTPUT_VARIABLE plain)
  cmake_path(GET output PARENT_PATH folder)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${CRICKET_GZIP} -9nf ${plain}
    DEPENDS ${source}
    COMMENT "Compressing ${source}"
    VERBATIM)
endfunction()

set(cricket_manual_page ${CMAKE_CURRENT_SOURCE_DIR}/doc/cricket.6)
# The manual page names the version in its title line and where it shows
# --version: both must be the project's own.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cricket_manual_page})
file(READ ${cricket_manual_page} cricket_manual_text)
string(REGEX MATCHALL "cricket [0-9]+\\.[0-9]+\\.[0-9]+" cricket_manual_versions
  "${cricket_manual_text}")
list(REMOVE_DUPLICATES cricket_manual_versions)
if(NOT cricket_manual_versions STREQUAL "cricket ${PROJECT_VERSION}")
  message(FATAL_ERROR "doc/cricket.6 names ${cricket_manual_versions}, not cricket ${PROJECT_VERSION}")
endif()
if(CRICKET_GZIP)
  cricket_gzip(${cricket_manual_page} ${CMAKE_CURRENT_BINARY_DIR}/doc/cricket.6.gz)
  add_custom_target(cricket_manual_page ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/doc/cricket.6.gz)
  # Any build that makes the game makes the page it installs with, the
  # play build of the game alone too.
  add_dependencies(cricket cricket_manual_page)
  set(cricket_installed_manual_page ${CMAKE_CURRENT_BINARY_DIR}/doc/cricket.6.gz)
else()
  set(cricket_installed_manual_page ${cricket_manual_page})
endif()
install(FILES ${cricket_installed_manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
  PERMISSIONS ${cricket_file_permissions} COMPONENT game)

# What software centres read of the game (cmake/metainfo.cmake).
include(cmake/metainfo.cmake)
install(FILES ${CRICKET_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  PERMISSIONS ${cricket_file_permissions} COMPONENT game)
