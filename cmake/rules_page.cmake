# Writes the page's rules, OUTPUT, from the manual page MANUAL as HTML with
# groff, kept in the site (and so offline) with the rest:
#
#   cmake -DGROFF=/usr/bin/groff -DMANUAL=doc/cricket.6 -DOUTPUT=build-web/site/rules.html -P cmake/rules_page.cmake
#
# groff's stamp of the time it ran is left out, so that the same manual
# page gives the same bytes; the page says its language, fits a phone's
# width and leads back to the game.
execute_process(COMMAND ${GROFF} -man -Thtml ${MANUAL}
  OUTPUT_VARIABLE html RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed OR NOT errors STREQUAL "")
  message(FATAL_ERROR "groff could not make the rules page: ${errors}")
endif()
string(REGEX REPLACE "<!-- CreationDate:[^\n]*-->\n" "" html "${html}")
string(REPLACE "<html>" "<html lang=\"en\">" html "${html}")
string(REPLACE "<title>CRICKET</title>"
  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Cricket Chase: the rules</title>"
  html "${html}")
string(REPLACE "<body>\n" "<body>\n<p><a href=\"./\">Back to the game</a></p>\n" html "${html}")
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL html)
  file(WRITE ${OUTPUT} "${html}")
endif()
