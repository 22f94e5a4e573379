# The one place that picks what differs between systems. Each seam has its
# files per system side by side, beside its header; the table below says
# which of them each system builds, and nothing else in the build picks a
# game file by system.
#
# The systems: win32 (Windows, built with MinGW-w64), wasm (the browser,
# built with Emscripten), linux, and posix (any other POSIX system).
if(WIN32)
  set(cricket_system win32)
elseif(EMSCRIPTEN)
  set(cricket_system wasm)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(cricket_system linux)
else()
  set(cricket_system posix)
endif()

# Each seam, from the project's root, then the ending of the file that
# Windows, the browser, Linux and any other POSIX system build: SEAM_ENDING.cpp,
# or SEAM.cpp where the ending is "-".
#  - descriptor: the single read, write and wait on a descriptor; in the
#    browser the page or the Node runner hands the game its keys and takes
#    its output.
#  - console_setup, terminal_size, data_file: the console's set-up and
#    clear, the terminal's size, opening a data file; the browser build's
#    are the POSIX ones.
#  - executable_path: where the running program file lies; Linux reads
#    /proc/self/exe, the browser build has a place of its own in its
#    in-memory file system, and any other POSIX system is not asked (other).
#  - closing_wait, error_text, innings_result, terminal_check: the same on
#    every system but the browser, where no window closes with the game, the
#    C library words a few errors otherwise, the innings' result is told to
#    the page, and there is no terminal of its own to measure.
#  - process, special_files: the test harness's child processes and the
#    system's special files.
set(cricket_seams
  # seam                        win32  wasm   linux  posix
  os/descriptor                 win32  wasm   posix  posix
  os/console_setup              win32  posix  posix  posix
  os/terminal_size              win32  posix  posix  posix
  os/data_file                  win32  posix  posix  posix
  os/executable_path            win32  wasm   linux  other
  os/closing_wait               -      wasm   -      -
  os/error_text                 -      wasm   -      -
  os/innings_result             -      wasm   -      -
  app/terminal_check            -      wasm   -      -
  tests/support/process         win32  posix  posix  posix
  tests/support/special_files   win32  posix  posix  posix
)
set(cricket_systems win32 wasm linux posix)
list(FIND cricket_systems ${cricket_system} cricket_system_column)

# cricket_system_files(VAR SEAM...): VAR is the file of each seam that this
# system builds, as an absolute path. A folder (os/) names every seam of it.
function(cricket_system_files var)
  set(seams)
  foreach(name IN LISTS ARGN)
    if(name MATCHES "/$")
      foreach(seam IN LISTS cricket_seams)
        string(FIND "${seam}" "${name}" start)
        string(REPLACE "${name}" "" rest "${seam}")
        if(start EQUAL 0 AND NOT rest MATCHES "/")
          list(APPEND seams ${seam})
        endif()
      endforeach()
    else()
      list(APPEND seams ${name})
    endif()
  endforeach()
  set(files)
  foreach(seam IN LISTS seams)
    list(FIND cricket_seams ${seam} at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${seam} is no seam of cmake/system_files.cmake")
    endif()
    math(EXPR column "${at} + 1 + ${cricket_system_column}")
    list(GET cricket_seams ${column} ending)
    if(ending STREQUAL "-")
      list(APPEND files ${PROJECT_SOURCE_DIR}/${seam}.cpp)
    else()
      list(APPEND files ${PROJECT_SOURCE_DIR}/${seam}_${ending}.cpp)
    endif()
  endforeach()
  set(${var} ${files} PARENT_SCOPE)
endfunction()
