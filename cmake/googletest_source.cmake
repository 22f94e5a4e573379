# A cross build cannot use the machine's own GoogleTest libraries, so it
# builds GoogleTest from Debian's source package (googletest) with the
# cross compiler. Sets GTest_FOUND and the GTest::gtest_main target.
set(CRICKET_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source for cross builds")

if(EXISTS ${CRICKET_GOOGLETEST_SOURCE}/CMakeLists.txt)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # The test framework ships in nothing: it is built without the release
  # builds' link-time optimisation, which its old policies would ignore
  # with a warning.
  set(cricket_saved_ipo ${CMAKE_INTERPROCEDURAL_OPTIMIZATION})
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION OFF)
  add_subdirectory(${CRICKET_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ${cricket_saved_ipo})
  if(NOT TARGET GTest::gtest_main)  # newer GoogleTest names it itself
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
  set(GTest_FOUND TRUE)
else()
  set(GTest_FOUND FALSE)
  message(STATUS "No GoogleTest source in ${CRICKET_GOOGLETEST_SOURCE} (install googletest)")
endif()
