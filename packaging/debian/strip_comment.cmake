# Run by CPack on the staged files, just before a package is made. strip
# leaves the compiler's .comment section in the program; a Debian package
# drops it, as dh_strip does, and so does the RPM.
file(GLOB_RECURSE cricket_programs "${CPACK_TEMPORARY_DIRECTORY}/cricket")
list(FILTER cricket_programs INCLUDE REGEX "/(games|bin)/cricket$")
if(NOT cricket_programs)
  message(FATAL_ERROR "no staged games/cricket or bin/cricket under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS cricket_programs)
  execute_process(COMMAND "${CPACK_CRICKET_OBJCOPY}" --remove-section=.comment "${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
