# Makes the site's download from a browser build: `cmake --build build-web
# --target site_zip`, run as a script (cmake -P) by that target. The zip
# holds one folder, ${CRICKET_ZIP_NAME}/, with the whole site folder in it,
# whatever the page is made of: unpacked, any static web host serves it.
# Two builds of one commit give the same zip (cmake/stamped_zip.cmake).
#   -DCRICKET_SITE_DIR=... -DCRICKET_BUILD_DIR=... -DCRICKET_SOURCE_DIR=...
#   -DCRICKET_ZIP_NAME=... -DCRICKET_ZIP_TOOL=...

include(${CMAKE_CURRENT_LIST_DIR}/stamped_zip.cmake)
cricket_source_date(${CRICKET_SOURCE_DIR} epoch)

set(stage ${CRICKET_BUILD_DIR}/site-zip-stage)
set(zip_file ${CRICKET_BUILD_DIR}/${CRICKET_ZIP_NAME}.zip)
file(REMOVE_RECURSE ${stage} ${zip_file})
file(MAKE_DIRECTORY ${stage})
file(COPY ${CRICKET_SITE_DIR}/ DESTINATION ${stage}/${CRICKET_ZIP_NAME})
# Nothing in a site runs as a program on the host.
cricket_stamped_zip(${CRICKET_ZIP_TOOL} ${stage} ${zip_file} ${epoch} "^$")
file(REMOVE_RECURSE ${stage})
message(STATUS "Made ${zip_file}")
