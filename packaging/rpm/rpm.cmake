# Read by cpack (through packaging/project_config.cmake) before it makes an
# RPM, for Fedora, openSUSE and their kin: the game's install rules in the
# layout those distributions give games (the GNU one: /usr/bin/cricket, its
# data in /usr/share/cricket-chase; the rpm presets), the same staged files
# as the Debian package's otherwise, with the plain README and the licence as the package's
# documents instead of Debian's own (copyright, changelog, lintian's
# overrides).
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game readme licence)

# The file name and the release number of packaging/release.json
# (cmake/package.cmake), CPack's own name on a machine the release is not for.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
if(CPACK_CRICKET_RPM_FILE_NAME)
  set(CPACK_RPM_FILE_NAME ${CPACK_CRICKET_RPM_FILE_NAME})
endif()
set(CPACK_RPM_PACKAGE_RELEASE ${CPACK_CRICKET_RPM_RELEASE})
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Games")
set(CPACK_RPM_PACKAGE_URL "https://cricket-chase.example.org/")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_SUMMARY "Text-mode game of cricket against the computer")
set(CPACK_RPM_CHANGELOG_FILE ${CPACK_CRICKET_SOURCE_DIR}/packaging/rpm/changelog)
# Dependencies found from the program by rpm itself (its ELF reader works
# for the arm64 program as well); the game provides no library.
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
set(CPACK_RPM_PACKAGE_AUTOPROV OFF)
# The package owns its own folders only (/usr/share/cricket-chase,
# /usr/share/doc/cricket-chase), never the distribution's.
list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
  /usr/share/applications /usr/share/metainfo /usr/share/man
  /usr/share/man/man6 /usr/share/icons /usr/share/icons/hicolor /usr/share/icons/hicolor/scalable
  /usr/share/icons/hicolor/scalable/apps)
set(CPACK_RPM_USER_FILELIST
  "%doc /usr/share/doc/${CPACK_PACKAGE_NAME}/README.md"
  "%license /usr/share/doc/${CPACK_PACKAGE_NAME}/LICENSE")
# The same bytes from every build of one commit: the build time and every
# file's time the commit's, no builder's host name, a fixed compressor
# (xz, one thread), and none of rpmbuild's own steps after the install
# (they would strip with the host's tools, which cannot read the arm64
# program, and add /usr/lib/.build-id links outside the package's folders).
string(JOIN "\n" CPACK_RPM_SPEC_MORE_DEFINE
  "%define packager ${CPACK_PACKAGE_CONTACT}"
  "%define _buildhost reproducible"
  "%define use_source_date_epoch_as_buildtime 1"
  "%define clamp_mtime_to_source_date_epoch 1"
  "%define _binary_payload w9.xzdio"
  "%define _build_id_links none"
  "%define debug_package %{nil}"
  "%define __os_install_post %{nil}")
