# Run by CPack once the Debian package is made. CPack stores each of the
# package's three parts (debian-binary, control.tar.*, data.tar.*) with the
# mode the builder's umask gave the file it wrote, so two builds by people
# with other umasks would differ. The parts are put back in order with ar's
# deterministic mode: owner and group 0, mode 0644, no time stamp.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(parts_dir "${package}.parts")
  file(REMOVE_RECURSE "${parts_dir}")
  file(MAKE_DIRECTORY "${parts_dir}")
  execute_process(COMMAND "${CPACK_CRICKET_AR}" t "${package}"
    OUTPUT_VARIABLE parts OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" parts "${parts}")
  if(NOT parts MATCHES "^debian-binary;control\\.tar\\.[a-z]+;data\\.tar\\.[a-z]+$")
    message(FATAL_ERROR "${package} does not hold the three parts of a Debian package: ${parts}")
  endif()
  execute_process(COMMAND "${CPACK_CRICKET_AR}" x "${package}"
    WORKING_DIRECTORY "${parts_dir}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${package}")
  execute_process(COMMAND "${CPACK_CRICKET_AR}" qcD "${package}" ${parts}
    WORKING_DIRECTORY "${parts_dir}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${parts_dir}")
endforeach()
