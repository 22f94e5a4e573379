# Writes the site's service worker (SITE/service_worker.js) from TEMPLATE
# (web/service_worker.js.in): the files it keeps for playing offline, and a
# cache name made from their content, so a build with any file changed
# names a new cache and the browser replaces the old one.
#
#   cmake -DSITE=build-web/site -DTEMPLATE=web/service_worker.js.in -P cmake/web_service_worker.cmake
#
# cricket.js, the build that carries its wasm inside for the page opened
# from disk, is not kept: the served page never loads it; nor are the
# licence texts and the software centres' screenshot, which no page loads.
# The page itself is kept once, as the site's own address ('./'); the
# worker answers index.html with it.
file(GLOB names RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names service_worker.js cricket.js LICENSE THIRD-PARTY-NOTICES.txt
  screenshot-ball.png)
set(hashed ${names})
list(REMOVE_ITEM names index.html)
list(SORT names)
set(contents "")
set(files "'./'")
foreach(name IN LISTS hashed)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND contents "${name} ${digest}\n")
endforeach()
foreach(name IN LISTS names)
  string(APPEND files ", '${name}'")
endforeach()
string(SHA256 site_digest "${contents}")
string(SUBSTRING ${site_digest} 0 16 CRICKET_SITE_HASH)
set(CRICKET_SITE_FILES ${files})
configure_file(${TEMPLATE} ${SITE}/service_worker.js @ONLY)
