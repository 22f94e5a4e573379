# Copies scripts into the site as the page is served them:
#
#   cmake -DSITE=build-web/site "-DFROM_NPM=a.js;b.css" "-DOWN=c.js;d.js" "-DSTYLES=e.css" \
#         -P cmake/site_scripts.cmake
#
# FROM_NPM (xterm.js, its addon and css) lose their source map comments: npm
# ships them pointing at .map files that the site does not carry, which a
# browser's tools would ask for in vain. OWN, the page's own scripts, lose
# their comment lines, a quarter of what they weigh gzipped; the page
# loads before its first menu and its size is counted then. A comment line
# is a line that holds nothing but a // comment, which no script of the
# page has inside a string; they lose their lines' indentation too, which
# no script of the page has inside a string or template (a template over
# several lines would change: tests/web/site_files_test.js checks that
# each copy is the same program). STYLES, the page's own style sheets,
# lose their comments and indentation likewise.
function(copy_into_site file text)
  cmake_path(GET file FILENAME name)
  set(copy ${SITE}/${name})
  set(old "")
  if(EXISTS ${copy})
    file(READ ${copy} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${copy} "${text}")
  endif()
endfunction()

foreach(file IN LISTS FROM_NPM)
  file(READ ${file} text)
  string(REGEX REPLACE "\n?(//|/\\*)# sourceMappingURL=[^\n]*" "" text "${text}")
  copy_into_site(${file} "${text}")
endforeach()
foreach(file IN LISTS OWN)
  file(READ ${file} text)
  string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "\n${text}")
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
  string(SUBSTRING "${text}" 1 -1 text)
  copy_into_site(${file} "${text}")
endforeach()
foreach(file IN LISTS STYLES)
  file(READ ${file} text)
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/\n?" "" text "${text}")
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
  copy_into_site(${file} "${text}")
endforeach()
