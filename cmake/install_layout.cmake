# The install layout. On Windows, the zip's: cricket.exe with its data
# files beside it. Elsewhere, by default, the GNU one: the program in
# ${CMAKE_INSTALL_BINDIR} (bin/) and its data in ${CMAKE_INSTALL_DATADIR}/cricket-chase.
# With CRICKET_GAMES_LAYOUT, the layout of a game in a Debian package: the
# program in games/ and its data in ${CMAKE_INSTALL_DATADIR}/games/cricket-chase.
# The folders take the package's name, not the command's: share/cricket is
# another package's folder.
#
# The installed game finds its data from its own folder through the relative
# path CRICKET_DATA_FROM_PROGRAM, so a prefix moved after installing, or a
# package unpacked anywhere, still works.

if(WIN32)
  set(CRICKET_INSTALL_PROGRAMDIR .)
  set(CRICKET_INSTALL_GAMEDATADIR .)
elseif(CRICKET_GAMES_LAYOUT)
  set(CRICKET_INSTALL_PROGRAMDIR games)
  set(CRICKET_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games/${CRICKET_PACKAGE_NAME})
else()
  set(CRICKET_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_BINDIR})
  set(CRICKET_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/${CRICKET_PACKAGE_NAME})
endif()

cmake_path(ABSOLUTE_PATH CRICKET_INSTALL_PROGRAMDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
  NORMALIZE OUTPUT_VARIABLE cricket_full_programdir)
cmake_path(ABSOLUTE_PATH CRICKET_INSTALL_GAMEDATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
  NORMALIZE OUTPUT_VARIABLE cricket_full_gamedatadir)
file(RELATIVE_PATH CRICKET_DATA_FROM_PROGRAM "${cricket_full_programdir}"
  "${cricket_full_gamedatadir}")
if(CRICKET_DATA_FROM_PROGRAM STREQUAL "")
  set(CRICKET_DATA_FROM_PROGRAM .)  # the data beside the program
endif()
message(STATUS "cricket installs to ${CRICKET_INSTALL_PROGRAMDIR}, its data to "
  "${CRICKET_INSTALL_GAMEDATADIR} (${CRICKET_DATA_FROM_PROGRAM} from the program)")
