// The whole game with a scripted clock, for tests only:
//
//   cricket_scripted CLOCKFILE < typed-answers
//
// plays like the shipped cricket (standard input and output, the data files
// of the working folder) except that the clock gives the seconds of
// CLOCKFILE, written as the transcripts' .clock files. Two builds that play
// the same script must write the same bytes.

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game_modes.h"
#include "console/console.h"
#include "os/console_setup.h"
#include "tests/support/clock_script.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: cricket_scripted CLOCKFILE\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::cerr << "cricket_scripted: cannot read " << argv[1] << "\n";
    return 2;
  }
  std::ostringstream script;
  script << file.rdbuf();
  try {
    testing_support::use_scripted_clock(testing_support::parse_clock_script(script.str()));
  } catch (const std::exception& bad) {
    std::cerr << "cricket_scripted: bad clock script: " << bad.what() << "\n";
    return 2;
  }
  os::prepare_console();
  console::end_program(run_cricket());  // flushes and checks the last output, as cricket does
}
