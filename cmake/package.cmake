# The Debian package, built by CPack: `cmake --workflow --preset package`
# gives build-package/cricket-chase_1.0.0_amd64.deb. The package preset configures
# the games layout under /usr with the hardening flags; this file names the
# package and adds what Debian wants beside the game's own files.

set(CPACK_PACKAGE_NAME ${CRICKET_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "The cricket developers")
set(CPACK_PACKAGE_CONTACT "The cricket developers <cricket@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode game of cricket against the computer")
set(CPACK_PACKAGE_DESCRIPTION
  "A game of cricket played by typing numbers in a terminal. Choose how well
you play, take one of five ready-made teams or type in your own, and say how
many overs to play. The computer bats first and sets a target; you then chase
it ball by ball, typing a shot from 0 to 6 while the computer bowls its own
number: different numbers score runs, the same number is a wicket, and some
pairs are a wide or a no-ball. A full scoreboard is shown before every ball.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
# The same bytes from every build of one commit: time stamps from the commit.
set(CPACK_CRICKET_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
# (and each kind of package's own settings: packaging/project_config.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/project_config.cmake)
set(CPACK_STRIP_FILES ON)
# Nor from whoever builds it: the same modes whatever the umask.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian/staged_modes.cmake)
set(CPACK_CRICKET_AR "${CMAKE_AR}")
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian/archive_modes.cmake)
if(CMAKE_OBJCOPY)
  set(CPACK_CRICKET_OBJCOPY "${CMAKE_OBJCOPY}")
  list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian/strip_comment.cmake)
endif()

# One package of the game's own files and Debian's, not the licence file
# (the copyright file carries the licence text in the package) nor the
# plain README (it carries the gzipped one).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian)

# The packages' file names, those of packaging/release.json for the two
# machines the release is for (CPack's own for any other).
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(CPACK_DEBIAN_FILE_NAME ${CRICKET_DOWNLOAD_amd64})
  set(CPACK_CRICKET_RPM_FILE_NAME ${CRICKET_DOWNLOAD_rpm_x86_64})
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(CPACK_DEBIAN_FILE_NAME ${CRICKET_DOWNLOAD_arm64})
  set(CPACK_CRICKET_RPM_FILE_NAME ${CRICKET_DOWNLOAD_rpm_aarch64})
endif()
set(CPACK_CRICKET_RPM_RELEASE ${CRICKET_RPM_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies read from the program itself (dpkg-shlibdeps, in dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build (the arm64 package) is named for its target machine and
# reads its dependencies with the cross compiler's libraries
# (packaging/debian/cross_depends.cmake, read for the Debian package).
if(CMAKE_CROSSCOMPILING)
  execute_process(COMMAND dpkg-architecture -t${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_CRICKET_CROSS_ROOT ${CMAKE_FIND_ROOT_PATH})
  set(CPACK_CRICKET_PROGRAM ${CMAKE_CURRENT_BINARY_DIR}/cricket)
  string(REGEX MATCH "^[0-9]+" CPACK_CRICKET_COMPILER_MAJOR ${CMAKE_CXX_COMPILER_VERSION})
endif()

# The RPMs (packaging/rpm/rpm.cmake) are named for the machine the game is
# built for: x86_64, or aarch64 for the cross build.
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})

# Debian's own documents: the machine-readable copyright file and the
# changelog, gzipped as Debian wants it. Only the package installs them.
set(cricket_debian_dir ${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian)
if(CRICKET_GZIP)
  cricket_gzip(${cricket_debian_dir}/changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
  add_custom_target(cricket_debian_changelog ALL
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR}
    PERMISSIONS ${cricket_file_permissions} COMPONENT debian EXCLUDE_FROM_ALL)
  # The players' README, gzipped as Debian wants documents over 4 kB.
  cricket_gzip(${CMAKE_CURRENT_SOURCE_DIR}/README.md ${CMAKE_CURRENT_BINARY_DIR}/debian/README.md.gz)
  add_custom_target(cricket_debian_readme ALL
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/README.md.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/README.md.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR}
    PERMISSIONS ${cricket_file_permissions} COMPONENT debian EXCLUDE_FROM_ALL)
endif()
install(FILES ${cricket_debian_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
  PERMISSIONS ${cricket_file_permissions} COMPONENT debian EXCLUDE_FROM_ALL)
# The lintian tags kept on purpose, each with its reason.
install(FILES ${cricket_debian_dir}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${CRICKET_PACKAGE_NAME}
  PERMISSIONS ${cricket_file_permissions} COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
