# Copies FILES into SITE without their source map comments: npm ships
# xterm.js and its addon pointing at .map files that the site does not
# carry, which a browser's tools would ask for in vain.
#
#   cmake -DSITE=build-web/site "-DFILES=a.js;b.css" -P cmake/site_without_source_maps.cmake
foreach(file IN LISTS FILES)
  cmake_path(GET file FILENAME name)
  file(READ ${file} text)
  string(REGEX REPLACE "\n?(//|/\\*)# sourceMappingURL=[^\n]*" "" text "${text}")
  set(copy ${SITE}/${name})
  set(old "")
  if(EXISTS ${copy})
    file(READ ${copy} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${copy} "${text}")
  endif()
endforeach()
