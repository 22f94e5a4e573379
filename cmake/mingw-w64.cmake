# Cross-builds the Windows game (64-bit) on Debian with MinGW-w64, POSIX
# thread model. Everything is linked statically, so cricket.exe needs no
# DLL beside it. Programs built here (the tests) run through wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread go inside the executable, and the link
# writes no time stamp into it, so each build of one commit gives one .exe.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

# The hardening of the Debian build where MinGW-w64 has it: a stack
# protector and checked string and memory calls (both from libssp, linked
# in statically), and an executable that loads at a random address, in
# the 64-bit range, with data that cannot run.
set(CMAKE_CXX_FLAGS_INIT "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--dynamicbase,--nxcompat,--high-entropy-va")
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "-lssp")

# Debian names the binary wine, or wine64 where only the 64-bit one is in.
# Programs run through run_under_wine, which starts a program once more
# only when wine could not start it at all.
find_program(WINE_PROGRAM NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(WINE_PROGRAM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run_under_wine ${WINE_PROGRAM})
endif()
