# The flags of the game's own targets, each of which links the interface
# library cricket_build_flags: the warnings (GCC and Clang), warnings as
# errors with CRICKET_WERROR, the fuzz build's instrumentation and the flags
# a preset adds. Third-party code (GoogleTest built from source) gets none
# of them, and the flags a packager passes (CXXFLAGS, LDFLAGS,
# CMAKE_CXX_FLAGS) stay as they are: these come after them.
set(CRICKET_EXTRA_FLAGS "" CACHE STRING
  "Flags added to every compile and link of the game's own targets (e.g. sanitizers)")
set(CRICKET_EXTRA_LINK_FLAGS "" CACHE STRING
  "Flags added to every link of the game's own programs (e.g. -pie)")

add_library(cricket_build_flags INTERFACE)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(cricket_build_flags INTERFACE -Wall -Wextra -Wpedantic)
  if(CRICKET_WERROR)
    target_compile_options(cricket_build_flags INTERFACE -Werror)
  endif()
endif()

# A Release program holds no path of the folder it was built in, so two
# builds of one commit in two places give the same bytes. (Other builds keep
# full paths for the debugger.)
target_compile_options(cricket_build_flags INTERFACE
  $<$<CONFIG:Release>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>)

# The fuzz build instruments all the game for coverage and both sanitizers.
if(CRICKET_FUZZ)
  target_compile_options(cricket_build_flags INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  target_link_options(cricket_build_flags INTERFACE -fsanitize=address,undefined)
endif()

separate_arguments(cricket_extra_flags UNIX_COMMAND "${CRICKET_EXTRA_FLAGS}")
separate_arguments(cricket_extra_link_flags UNIX_COMMAND "${CRICKET_EXTRA_LINK_FLAGS}")
target_compile_options(cricket_build_flags INTERFACE ${cricket_extra_flags})
target_link_options(cricket_build_flags INTERFACE ${cricket_extra_flags} ${cricket_extra_link_flags})
