# Cross-builds the Linux game for 64-bit ARM (a Raspberry Pi, an ARM laptop)
# on Debian with its cross compiler (crossbuild-essential-arm64). Programs
# built here (the tests) run under qemu-user, with the cross libraries as
# the root their loader and libraries are found in.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CRICKET_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${CRICKET_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CRICKET_CROSS_TRIPLET}-g++)

set(CRICKET_CROSS_ROOT /usr/${CRICKET_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH ${CRICKET_CROSS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QEMU_AARCH64_PROGRAM NAMES qemu-aarch64 qemu-aarch64-static NO_CMAKE_FIND_ROOT_PATH)
if(QEMU_AARCH64_PROGRAM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64_PROGRAM} -L ${CRICKET_CROSS_ROOT})
endif()
