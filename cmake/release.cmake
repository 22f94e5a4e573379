# The version and the downloads' names, from packaging/release.json, the
# one place that holds them (tools/release and .ci/check_release read it
# too). Included before project(), which takes its version from here:
#   CRICKET_RELEASE_VERSION   the version (1.0.0)
#   CRICKET_PACKAGE_NAME      the packages' and the folders' name
#   CRICKET_RPM_RELEASE       the RPM's release number
#   CRICKET_DOWNLOAD_<KIND>   each download's file name, KIND one of the
#                             file's keys (amd64, arm64, rpm_x86_64, ...)
#   CRICKET_DOWNLOAD_STEM_<KIND>  that name without its extension (the
#                             folder inside a zip, the name a script adds
#                             .zip or .msi to)
set(cricket_release_file ${CMAKE_CURRENT_LIST_DIR}/../packaging/release.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cricket_release_file})
file(READ ${cricket_release_file} cricket_release_json)
string(JSON CRICKET_RELEASE_VERSION GET "${cricket_release_json}" version)
string(JSON CRICKET_PACKAGE_NAME GET "${cricket_release_json}" name)
string(JSON CRICKET_RPM_RELEASE GET "${cricket_release_json}" rpm_release)
if(NOT CRICKET_RELEASE_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "packaging/release.json: the version ${CRICKET_RELEASE_VERSION} is not MAJOR.MINOR.PATCH")
endif()
string(JSON cricket_kinds LENGTH "${cricket_release_json}" downloads)
math(EXPR cricket_last "${cricket_kinds} - 1")
foreach(cricket_index RANGE ${cricket_last})
  string(JSON cricket_kind MEMBER "${cricket_release_json}" downloads ${cricket_index})
  string(JSON cricket_file GET "${cricket_release_json}" downloads ${cricket_kind})
  string(REPLACE "@NAME@" "${CRICKET_PACKAGE_NAME}" cricket_file "${cricket_file}")
  string(REPLACE "@VERSION@" "${CRICKET_RELEASE_VERSION}" cricket_file "${cricket_file}")
  string(REPLACE "@RELEASE@" "${CRICKET_RPM_RELEASE}" cricket_file "${cricket_file}")
  set(CRICKET_DOWNLOAD_${cricket_kind} "${cricket_file}")
  get_filename_component(CRICKET_DOWNLOAD_STEM_${cricket_kind} "${cricket_file}" NAME_WLE)
endforeach()
