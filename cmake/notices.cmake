# Writes THIRD-PARTY-NOTICES.txt for one kind of download, run as a script
# by the Windows and the browser builds:
#   cmake -DKIND=windows|site -DSOURCE_DIR=... -DOUTPUT=... -P cmake/notices.cmake
# The game's own licence first, then every part that
# packaging/cpp_parts.json lists as built into that kind of download, with
# the licence text it names (a file of the build machine: Debian's
# copyright file of the package the part comes from), and for the site the
# npm packages it serves (xterm.js and its fit addon, from node_modules).
# Each part is headed by a line "== GROUP/NAME: LICENCE", the same group,
# name and licence as in the release's bill of materials, so the two can be
# compared (.ci/check_release). A text two parts share is written once.

file(READ ${SOURCE_DIR}/packaging/cpp_parts.json parts_json)
file(READ ${SOURCE_DIR}/LICENSE game_licence)
set(text "Cricket Chase and the parts built into it, with their licences.\n\n")
string(APPEND text "== cricket-chase: MIT\n\n${game_licence}\n")
# The licence files written so far, and the part each was first given for.
set(written_notices "")
set(written_headings "")
string(JSON count LENGTH "${parts_json}" parts)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON part GET "${parts_json}" parts ${index})
  string(JSON downloads GET "${part}" downloads)
  if(NOT downloads MATCHES "\"${KIND}\"")
    continue()
  endif()
  string(JSON name GET "${part}" name)
  string(JSON group GET "${part}" group)
  string(JSON licence GET "${part}" license)
  string(JSON description GET "${part}" description)
  string(JSON notice_file ERROR_VARIABLE no_notice GET "${part}" notice)
  if(no_notice)
    message(FATAL_ERROR "${group}/${name} goes into the ${KIND} download but names no notice")
  endif()
  string(APPEND text "== ${group}/${name}: ${licence}\n(${description})\n")
  list(FIND written_notices "${notice_file}" seen)
  if(seen GREATER -1)
    list(GET written_headings ${seen} first)
    string(APPEND text "\nIts licence text is the one given above for ${first}.\n\n")
  else()
    if(NOT EXISTS "${notice_file}")
      message(FATAL_ERROR "the licence text of ${group}/${name}, ${notice_file}, is not on this machine")
    endif()
    file(READ "${notice_file}" notice)
    string(APPEND text "\n${notice}\n")
    list(APPEND written_notices "${notice_file}")
    list(APPEND written_headings "${group}/${name}")
  endif()
endforeach()

if(KIND STREQUAL "site")
  foreach(package IN ITEMS @xterm/xterm @xterm/addon-fit)
    set(folder ${SOURCE_DIR}/node_modules/${package})
    file(READ ${folder}/package.json package_json)
    string(JSON version GET "${package_json}" version)
    string(JSON licence GET "${package_json}" license)
    file(READ ${folder}/LICENSE notice)
    string(APPEND text "== ${package}: ${licence}\n(version ${version}, served as it is by the page)\n\n${notice}\n")
  endforeach()
endif()
file(WRITE ${OUTPUT} "${text}")
