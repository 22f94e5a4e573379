# The browser build (Emscripten): the same game libraries linked into
# JavaScript and WebAssembly that hold the data files too, and a site folder
# with everything the page needs.
#
# The game waits for keys by suspending (ASYNCIFY) until its host, the page
# or the Node runner (web/run_node.js), hands it bytes. In cricket.js the
# wasm travels inside the JavaScript (SINGLE_FILE), so the page also opens
# from disk, where a separate .wasm could not be fetched; served over HTTP,
# the page loads the same wasm as a file of its own (cricket_streamed.js
# and .wasm), a third smaller than written out in base64.

# Debian's Emscripten runs its JavaScript tools (acorn among them) with the
# node it finds, and they are in Debian's own folder of Node modules, where
# a Node installed from elsewhere does not look: the link is told where they
# are, so a plain `cmake --build` links as the presets do.
set(cricket_emscripten_node_modules /usr/share/nodejs)
set(cricket_web_linker_launcher)
if(EXISTS ${cricket_emscripten_node_modules}/acorn/package.json)
  set(cricket_web_linker_launcher ${CMAKE_COMMAND} -E env NODE_PATH=${cricket_emscripten_node_modules})
endif()

# The program's place in the in-memory file system, and its pages and team
# files where an installed game keeps them relative to its program file.
set(cricket_web_program /cricket/${CRICKET_INSTALL_PROGRAMDIR}/cricket)
cmake_path(GET cricket_web_program PARENT_PATH cricket_web_programdir)
cmake_path(APPEND cricket_web_programdir ${CRICKET_DATA_FROM_PROGRAM}
  OUTPUT_VARIABLE cricket_web_datadir)
cmake_path(NORMAL_PATH cricket_web_datadir)
set_source_files_properties(os/executable_path_wasm.cpp PROPERTIES
  COMPILE_DEFINITIONS CRICKET_PROGRAM_FILE="${cricket_web_program}")

set(cricket_web_link_options
  -sASYNCIFY
  -sEXIT_RUNTIME
  -sMODULARIZE
  -sEXPORT_NAME=createCricket
  -sEXPORTED_RUNTIME_METHODS=FS
  -sFORCE_FILESYSTEM
  -sMALLOC=emmalloc
)
# Node's file system reaches the game through NODEFS; the served page's own
# build runs only in a browser and leaves it, and Node's start-up, out.
set(cricket_web_and_node -sENVIRONMENT=web,node -lnodefs.js)
# The served page's game reads only what web/site/game_host.js hands it (the
# rest of Emscripten's Module options are left out), and decodes text with
# the browser's TextDecoder alone.
set(cricket_web_page_only
  "-sINCOMING_MODULE_JS_API=[preRun,quit,instantiateWasm]"
  -sTEXTDECODER=2
)

# The game waits only in its read of standard input, so only the functions
# that can be on the stack there are made able to pause and resume: the
# list in web/asyncify_only.txt, found and checked as web/asyncify_census.js
# tells. A census build instruments every function instead and keeps their
# names, for that script to watch. The game is built for size (-Oz).
option(CRICKET_WEB_ASYNCIFY_CENSUS
  "Make every function of the browser build able to pause, with names, to find the ones that must" OFF)
set(cricket_web_asyncify_only ${PROJECT_SOURCE_DIR}/web/asyncify_only.txt)
if(CRICKET_WEB_ASYNCIFY_CENSUS)
  set(cricket_web_pausing --profiling-funcs)
else()
  set(cricket_web_pausing -sASYNCIFY_ONLY=@${cricket_web_asyncify_only})
endif()
list(APPEND cricket_web_link_options -Oz -flto)

# The game's own pages and team files (cmake/data_files.cmake) are built
# in; they are read at link time, so a changed one relinks the game.
set(cricket_web_embedded)
foreach(name IN LISTS CRICKET_DATA_FILES)
  list(APPEND cricket_web_embedded
    "SHELL:--embed-file ${PROJECT_SOURCE_DIR}/data/${name}@${cricket_web_datadir}/${name}")
endforeach()

# Links a game program for the page and the Node runner, its data built in;
# WHERE is web_and_node (the default) or web_only.
function(cricket_link_for_web target)
  set(where ${cricket_web_and_node})
  if(ARGV1 STREQUAL "web_only")
    set(where -sENVIRONMENT=web ${cricket_web_page_only})
  endif()
  target_link_options(${target} PRIVATE ${cricket_web_link_options} ${where} ${cricket_web_embedded})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CRICKET_DATA_SOURCES})
  set_property(TARGET ${target} PROPERTY CXX_LINKER_LAUNCHER ${cricket_web_linker_launcher})
endfunction()

# Links a game that reads the player's keys: only the listed functions can
# pause.
function(cricket_link_pausing_for_web target)
  target_link_options(${target} PRIVATE ${cricket_web_pausing})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${cricket_web_asyncify_only})
endfunction()

# The game's own code is built small and without exceptions (it throws
# none, and the standard library's would end the program anyway), and
# optimised as one program at the link (-flto), where what no build calls
# goes and small functions join their callers; the test-only programs' own
# files keep theirs.
foreach(target IN ITEMS cricket_os cricket_console cricket_roster cricket_match cricket_app
                        cricket)
  target_compile_options(${target} PRIVATE -Oz -fno-exceptions -flto)
endforeach()

cricket_link_for_web(cricket)
cricket_link_pausing_for_web(cricket)
target_link_options(cricket PRIVATE -sSINGLE_FILE)

add_executable(cricket_streamed app/main.cpp)
target_link_libraries(cricket_streamed PRIVATE cricket_app cricket_build_flags)
cricket_link_for_web(cricket_streamed web_only)
cricket_link_pausing_for_web(cricket_streamed)
target_compile_options(cricket_streamed PRIVATE -Oz -fno-exceptions -flto)

# Both builds of the page's game get one more pass of Debian's wasm-opt
# after the link, the same on both, so that they keep the same wasm: in
# cricket.js it is written out in base64, in cricket_streamed.wasm as it is.
# (A census build keeps its functions' names instead.)
find_program(WASM_OPT_PROGRAM NAMES wasm-opt REQUIRED)
find_program(NODE_PROGRAM NAMES node nodejs REQUIRED)
if(NOT CRICKET_WEB_ASYNCIFY_CENSUS)
  add_custom_command(TARGET cricket POST_BUILD
    COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/cmake/shrink_wasm.js ${WASM_OPT_PROGRAM}
            $<TARGET_FILE:cricket>
    VERBATIM)
  add_custom_command(TARGET cricket_streamed POST_BUILD
    COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/cmake/shrink_wasm.js ${WASM_OPT_PROGRAM}
            $<TARGET_FILE_DIR:cricket_streamed>/cricket_streamed.wasm
    VERBATIM)
endif()

# The whole game with a scripted clock (tests/scripted_game), built the same
# way, to compare its games with the other builds', and the program that
# makes a transcript case's working folder, so that the case's setup lines
# are read by the same code as everywhere else. GoogleTest does not link for
# wasm, so these are the test programs built here.
# They link the tests' own support library (tests/support), as elsewhere.
add_executable(cricket_scripted tests/scripted_game/main.cpp)
target_link_libraries(cricket_scripted PRIVATE cricket_test_support cricket_build_flags)
cricket_link_for_web(cricket_scripted)
cricket_link_pausing_for_web(cricket_scripted)
add_executable(cricket_case_folder tests/scripted_game/case_folder.cpp)
target_link_libraries(cricket_case_folder PRIVATE cricket_test_support cricket_build_flags)
cricket_link_for_web(cricket_case_folder)

# ---- The site: the page, the game, and xterm.js from node_modules ------------
set(cricket_node_modules ${PROJECT_SOURCE_DIR}/node_modules)
set(cricket_site_from_npm
  ${cricket_node_modules}/@xterm/xterm/lib/xterm.js
  ${cricket_node_modules}/@xterm/xterm/css/xterm.css
  ${cricket_node_modules}/@xterm/addon-fit/lib/addon-fit.js
)
foreach(file IN LISTS cricket_site_from_npm)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: run `npm ci` in ${PROJECT_SOURCE_DIR} first")
  endif()
endforeach()
file(GLOB cricket_site_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/site/*)
file(GLOB cricket_site_scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/site/*.js)
file(GLOB cricket_site_styles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/site/*.css)
list(REMOVE_ITEM cricket_site_pages ${cricket_site_scripts} ${cricket_site_styles})

# Beside the page: the game's LICENSE, the licence notices of what the page
# holds and serves (cmake/notices.cmake; xterm.js and its addon get a line
# of their own, cmake/site_notices.cmake) and the screenshot that software
# centres show (packaging/appstream/).
# The rules, the manual page as HTML, are a page of the site.
find_program(GROFF_PROGRAM groff REQUIRED)
set(cricket_site ${PROJECT_BINARY_DIR}/site)
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${cricket_site}
  COMMAND ${CMAKE_COMMAND} -DSITE=${cricket_site} "-DFROM_NPM=${cricket_site_from_npm}"
          "-DOWN=${cricket_site_scripts}" "-DSTYLES=${cricket_site_styles}"
          -P ${PROJECT_SOURCE_DIR}/cmake/site_scripts.cmake
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${cricket_site_pages}
          $<TARGET_FILE:cricket> $<TARGET_FILE:cricket_streamed>
          $<TARGET_FILE_DIR:cricket_streamed>/cricket_streamed.wasm
          ${PROJECT_SOURCE_DIR}/packaging/desktop/cricket-chase.svg ${cricket_site}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/LICENSE
          ${PROJECT_SOURCE_DIR}/packaging/appstream/screenshot-ball.png ${cricket_site}
  COMMAND ${CMAKE_COMMAND} -DKIND=site -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -DOUTPUT=${cricket_site}/THIRD-PARTY-NOTICES.txt -P ${PROJECT_SOURCE_DIR}/cmake/notices.cmake
  COMMAND ${CMAKE_COMMAND} -DSITE=${cricket_site} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/site_notices.cmake
  COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF_PROGRAM} -DMANUAL=${PROJECT_SOURCE_DIR}/doc/cricket.6
          -DOUTPUT=${cricket_site}/rules.html -P ${PROJECT_SOURCE_DIR}/cmake/rules_page.cmake
  COMMAND ${CMAKE_COMMAND} -DCRICKET_PAGE=${cricket_site}/index.html
          -DCRICKET_VERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/site_version.cmake
  COMMAND ${CMAKE_COMMAND} -DSITE=${cricket_site} -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/service_worker.js.in
          -P ${PROJECT_SOURCE_DIR}/cmake/web_service_worker.cmake
  DEPENDS cricket cricket_streamed ${cricket_site_pages} ${cricket_site_scripts} ${cricket_site_styles}
          ${cricket_site_from_npm} ${PROJECT_SOURCE_DIR}/cmake/site_scripts.cmake
          ${PROJECT_SOURCE_DIR}/doc/cricket.6 ${PROJECT_SOURCE_DIR}/cmake/rules_page.cmake
          ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/appstream/screenshot-ball.png
          ${PROJECT_SOURCE_DIR}/packaging/cpp_parts.json
          ${PROJECT_SOURCE_DIR}/cmake/notices.cmake ${PROJECT_SOURCE_DIR}/cmake/site_notices.cmake
          ${PROJECT_SOURCE_DIR}/web/service_worker.js.in ${PROJECT_SOURCE_DIR}/cmake/web_service_worker.cmake
  COMMENT "The site folder: ${cricket_site}"
  VERBATIM)

# The site's download: the site folder whole in one zip (cmake/site_zip.cmake).
find_program(CRICKET_ZIP_TOOL zip)
if(CRICKET_ZIP_TOOL)
  add_custom_target(site_zip
    COMMAND ${CMAKE_COMMAND} -DCRICKET_SITE_DIR=${cricket_site} -DCRICKET_BUILD_DIR=${CMAKE_BINARY_DIR}
      -DCRICKET_SOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DCRICKET_ZIP_NAME=${CRICKET_DOWNLOAD_STEM_site}
      -DCRICKET_ZIP_TOOL=${CRICKET_ZIP_TOOL} -P ${PROJECT_SOURCE_DIR}/cmake/site_zip.cmake
    DEPENDS site
    COMMENT "Making the site's zip"
    VERBATIM)
else()
  message(STATUS "zip not found (install zip): no site zip target")
endif()

# ---- Tests that run here ----------------------------------------------------
# The game's own tests that need no GoogleTest: the golden transcripts under
# Node, the built-in data found from an empty folder (the installed game's
# check, with the Node runner as the program), the page's line editing, and
# the page itself in headless Chromium when it is on the machine.
enable_testing()
find_program(NODE_PROGRAM NAMES node nodejs REQUIRED)
add_test(NAME wasm_transcripts
  COMMAND ${PROJECT_SOURCE_DIR}/tests/web/wasm_transcripts.sh ${NODE_PROGRAM}
          $<TARGET_FILE:cricket> $<TARGET_FILE:cricket_scripted>
          $<TARGET_FILE:cricket_case_folder>)
set_tests_properties(wasm_transcripts PROPERTIES TIMEOUT 300)
# The same with one byte per read: every read pauses the game, wherever it
# is made, so a function missing from web/asyncify_only.txt shows.
add_test(NAME wasm_transcripts_one_byte
  COMMAND ${PROJECT_SOURCE_DIR}/tests/web/wasm_transcripts.sh --one-byte-reads ${NODE_PROGRAM}
          $<TARGET_FILE:cricket> $<TARGET_FILE:cricket_scripted>
          $<TARGET_FILE:cricket_case_folder>)
set_tests_properties(wasm_transcripts_one_byte PROPERTIES TIMEOUT 300)

# The browser build as a console program: `build-web/cricket-node`. Where
# Node can check the wasm's bounds without the guard regions of its trap
# handler, it is told to, so that the game starts under a limit of the
# address space (ulimit -v) of 8 GiB or less; the guard regions alone would
# take more.
execute_process(COMMAND ${NODE_PROGRAM} --disable-wasm-trap-handler -e 0
  RESULT_VARIABLE cricket_node_bounds_checked OUTPUT_QUIET ERROR_QUIET)
set(cricket_node_options "")
if(cricket_node_bounds_checked EQUAL 0)
  set(cricket_node_options "--disable-wasm-trap-handler ")
endif()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/cricket-node
  CONTENT "#!/bin/sh\nexec '${NODE_PROGRAM}' ${cricket_node_options}'${PROJECT_SOURCE_DIR}/web/run_node.js' '$<TARGET_FILE:cricket>' \"$@\"\n"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                   WORLD_EXECUTE)
add_test(NAME built_in_data
  COMMAND ${PROJECT_SOURCE_DIR}/tests/install/play_installed.sh ${PROJECT_BINARY_DIR}/cricket-node)
set_tests_properties(built_in_data PROPERTIES TIMEOUT 60)
add_test(NAME linked_files
  COMMAND ${PROJECT_SOURCE_DIR}/tests/web/linked_files_test.sh ${NODE_PROGRAM}
          $<TARGET_FILE:cricket>)
set_tests_properties(linked_files PROPERTIES TIMEOUT 60)
# The runner where the Linux game is careful: a working folder gone or too
# long, data files that would make it wait, streams that fail or do not
# block (CI also plays each case with the Linux game).
add_test(NAME node_runner
  COMMAND ${PROJECT_SOURCE_DIR}/tests/web/runner_test.sh ${NODE_PROGRAM} $<TARGET_FILE:cricket>)
set_tests_properties(node_runner PROPERTIES TIMEOUT 120)
# The runner's own fault line, its controls shown as '?'.
add_test(NAME runner_fault
  COMMAND ${PROJECT_SOURCE_DIR}/tests/web/runner_fault_test.sh ${NODE_PROGRAM})
set_tests_properties(runner_fault PROPERTIES TIMEOUT 60)

# The page plays the same game over HTTP and from disk.
add_test(NAME same_wasm
  COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/tests/web/same_wasm_test.js
          $<TARGET_FILE:cricket> $<TARGET_FILE_DIR:cricket_streamed>/cricket_streamed.wasm)

add_test(NAME line_editor COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/tests/web/line_editor_test.js)
add_test(NAME input_queue COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/tests/web/input_queue_test.js)
add_test(NAME announcer COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/tests/web/announcer_test.js)
add_test(NAME layout COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/tests/web/layout_test.js)
# The page keeps the rows of the tallest screen of a chase in the transcripts.
add_test(NAME ball_screen_rows
  COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/tests/web/ball_screen_rows.js $<TARGET_FILE:cricket>
          $<TARGET_FILE:cricket_scripted> $<TARGET_FILE:cricket_case_folder>)
set_tests_properties(ball_screen_rows PROPERTIES TIMEOUT 120)
# The site's own files: source maps, its policy, its manifest, what the
# service worker keeps.
add_test(NAME site_files
  COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/tests/web/site_files_test.js ${cricket_site})
# The innings' result told to the page, with its numbers.
add_test(NAME innings_result
  COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/tests/web/innings_result_test.js
          $<TARGET_FILE:cricket_scripted> $<TARGET_FILE:cricket_case_folder>)
set_tests_properties(innings_result PROPERTIES TIMEOUT 60)
# A service worker's cache is named from the site's content.
add_test(NAME service_worker_name
  COMMAND ${PROJECT_SOURCE_DIR}/tests/web/service_worker_name_test.sh ${CMAKE_COMMAND}
          ${PROJECT_SOURCE_DIR}/web/service_worker.js.in ${PROJECT_SOURCE_DIR}/cmake/web_service_worker.cmake)

# The page in each browser that is on the machine, with its screenshots.
foreach(browser IN ITEMS chromium firefox)
  string(TOUPPER ${browser} name)
  find_program(${name}_PROGRAM NAMES ${browser} ${browser}-esr)
  if(${name}_PROGRAM AND EXISTS ${cricket_node_modules}/puppeteer-core)
    add_test(NAME browser_${browser}
      COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/tests/web/browser_test.js ${browser} ${cricket_site}
              ${PROJECT_BINARY_DIR}/scoreboard-${browser}.png ${${name}_PROGRAM})
    set_tests_properties(browser_${browser} PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
    # Again where Noto Sans Mono is the system's monospace and DejaVu Sans
    # Mono is missing: the sizes, the text-size control and a steady load.
    add_test(NAME browser_${browser}_noto
      COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/tests/web/browser_test.js ${browser} ${cricket_site}
              ${PROJECT_BINARY_DIR}/scoreboard-${browser}-noto.png ${${name}_PROGRAM})
    set_tests_properties(browser_${browser}_noto PROPERTIES TIMEOUT 300 RUN_SERIAL ON ENVIRONMENT
      "FONTCONFIG_FILE=${PROJECT_SOURCE_DIR}/tests/web/noto_monospace.conf;CRICKET_TEST_MONOSPACE=Noto Sans Mono;CRICKET_BROWSER_ONLY=whole game|text is made larger|nothing of the page moves")
  else()
    message(STATUS "${browser} or node_modules/puppeteer-core missing: the ${browser} test is skipped")
  endif()
endforeach()
