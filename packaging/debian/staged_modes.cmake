# Run by CPack on the staged files, just before the Debian package is made.
# Every folder of the package is 0755 whatever the umask of the one who
# builds it: CPack makes the folders above the game's files (usr/,
# usr/share/games/, ...) with the umask, and a folder 0700 from a umask of
# 077 would keep every player but root from the game's pages.
file(GLOB_RECURSE cricket_staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(entry IN LISTS cricket_staged)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
      GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
