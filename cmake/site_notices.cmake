# Puts a one-line notice at the top of the site's copies of xterm.js and
# its fit addon, whose minified files carry none: the package, its version,
# its licence and where its text is (THIRD-PARTY-NOTICES.txt, beside them).
#   cmake -DSITE=build-web/site -DSOURCE_DIR=... -P cmake/site_notices.cmake
# Run after the files are copied from node_modules: a copy that already
# starts with its notice is left as it is.
foreach(entry IN ITEMS "xterm.js;@xterm/xterm" "addon-fit.js;@xterm/addon-fit")
  list(GET entry 0 file)
  list(GET entry 1 package)
  file(READ ${SOURCE_DIR}/node_modules/${package}/package.json package_json)
  string(JSON version GET "${package_json}" version)
  string(JSON licence GET "${package_json}" license)
  file(STRINGS ${SOURCE_DIR}/node_modules/${package}/LICENSE copyright LIMIT_COUNT 1 REGEX "^Copyright")
  set(notice "/*! ${package} ${version} | ${licence} | ${copyright} | THIRD-PARTY-NOTICES.txt */")
  file(READ ${SITE}/${file} script)
  string(FIND "${script}" "${notice}" at)
  if(NOT at EQUAL 0)
    file(WRITE ${SITE}/${file} "${notice}\n${script}")
  endif()
endforeach()
