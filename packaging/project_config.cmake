# Read by cpack before it makes any package of a Linux build: the time
# stamps from the last commit (source_date.cmake), then what each kind of
# package needs of its own: a cross-built Debian package its dependencies
# read with the cross compiler's libraries (debian/cross_depends.cmake),
# an RPM its own components and rpmbuild's settings (rpm/rpm.cmake).
include(${CPACK_CRICKET_SOURCE_DIR}/packaging/source_date.cmake)
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_CRICKET_CROSS_ROOT)
  include(${CPACK_CRICKET_SOURCE_DIR}/packaging/debian/cross_depends.cmake)
elseif(CPACK_GENERATOR STREQUAL "RPM")
  include(${CPACK_CRICKET_SOURCE_DIR}/packaging/rpm/rpm.cmake)
endif()
