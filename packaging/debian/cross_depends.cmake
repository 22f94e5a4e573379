# Read by cpack (through packaging/project_config.cmake) before it makes
# the Debian package of a cross build (the arm64 one). dpkg-shlibdeps cannot
# be left to CPack there: the libraries the program links are the cross
# compiler's (in /usr/aarch64-linux-gnu), which dpkg knows as the packages
# libc6-arm64-cross and the like. So the dependencies are read here from
# the built program with those libraries, and each is named as the target
# machine's own package (libc6, libgcc-s1, libstdc++6). libstdc++6's cross
# package gives no version, so the one of the compiler that built the game
# (g++ 12: libstdc++6 (>= 12)) stands in for it, as the program may use
# any of that library's symbols.

# dpkg-shlibdeps wants a debian/control to read; a scratch one is made
# beside the built program (cpack has not yet named its own folders when
# it reads this file).
cmake_path(GET CPACK_CRICKET_PROGRAM PARENT_PATH program_dir)
set(control_dir ${program_dir}/cross-depends)
file(MAKE_DIRECTORY ${control_dir}/debian)
file(WRITE ${control_dir}/debian/control
  "Source: ${CPACK_PACKAGE_NAME}\n\nPackage: ${CPACK_PACKAGE_NAME}\nArchitecture: ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}\n")
execute_process(COMMAND dpkg-shlibdeps -O -l${CPACK_CRICKET_CROSS_ROOT}/lib ${CPACK_CRICKET_PROGRAM}
  WORKING_DIRECTORY ${control_dir}
  OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_VARIABLE shlibdeps_errors RESULT_VARIABLE shlibdeps_failed)
file(REMOVE_RECURSE ${control_dir})
if(NOT shlibdeps_failed EQUAL 0 OR NOT depends MATCHES "^shlibs:Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps could not read ${CPACK_CRICKET_PROGRAM}: ${shlibdeps_errors}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" depends "${depends}")
string(REPLACE ":${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}" "" depends "${depends}")
string(REPLACE "-${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}-cross" "" depends "${depends}")
string(REGEX REPLACE "libstdc\\+\\+6(,|$)" "libstdc++6 (>= ${CPACK_CRICKET_COMPILER_MAJOR})\\1"
  depends "${depends}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
message(STATUS "cricket's dependencies on ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}: ${depends}")
