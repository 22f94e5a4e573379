# The AppStream metadata that software centres read:
# share/metainfo/cricket-chase.metainfo.xml, from
# packaging/appstream/cricket-chase.metainfo.xml.in with the project's
# version and the release's date put in. The date is the last commit's
# (SOURCE_DATE_EPOCH when it is set, as for the packages' time stamps), in
# UTC, so two builds of one commit write the same file; it is read at
# configure time (after a new commit, configure again, as tools/release
# does).

set(cricket_metainfo_in ${CMAKE_CURRENT_SOURCE_DIR}/packaging/appstream/${CRICKET_PACKAGE_NAME}.metainfo.xml.in)
set(CRICKET_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/metainfo/${CRICKET_PACKAGE_NAME}.metainfo.xml)

# The release's date, YYYY-MM-DD, into ${out}.
function(cricket_release_date out)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  else()
    execute_process(COMMAND git -C "${CMAKE_CURRENT_SOURCE_DIR}" log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_failed ERROR_QUIET)
    if(NOT git_failed EQUAL 0)
      set(epoch "")
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(WARNING "no git commit to date the release from: it is dated today")
    string(TIMESTAMP date "%Y-%m-%d" UTC)
    set(${out} "${date}" PARENT_SCOPE)
    return()
  endif()
  # string(TIMESTAMP) reads SOURCE_DATE_EPOCH, for this one call.
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(had_saved FALSE)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(had_saved TRUE)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  string(TIMESTAMP date "%Y-%m-%d" UTC)
  if(had_saved)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${out} "${date}" PARENT_SCOPE)
endfunction()

cricket_release_date(CRICKET_RELEASE_DATE)
set(CRICKET_VERSION ${PROJECT_VERSION})
configure_file(${cricket_metainfo_in} ${CRICKET_METAINFO} @ONLY)
