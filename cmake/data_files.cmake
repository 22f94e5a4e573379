# The game's own data files, all in data/: the four instruction pages and
# the five ready-made teams. This is the one list of them. The install, the
# Windows zip and the tests (tests/support/shipped_data.h) take it from
# here, and every build folder holds it as data_files.txt, one name a line,
# for the checks of an installed game or an unpacked package.
set(CRICKET_PAGES inst1.txt instp1.txt instp2.txt instud.txt)
set(CRICKET_TEAMS India Pakistan Australia SriLanka England)
set(CRICKET_DATA_FILES ${CRICKET_PAGES} ${CRICKET_TEAMS})

list(JOIN CRICKET_DATA_FILES "\n" cricket_data_lines)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/data_files.txt CONTENT "${cricket_data_lines}\n")

# The install rules' own form: data/NAME for each.
list(TRANSFORM CRICKET_DATA_FILES PREPEND ${PROJECT_SOURCE_DIR}/data/
  OUTPUT_VARIABLE CRICKET_DATA_SOURCES)
