#pragma once
// A page or team file the game cannot go on without. When it cannot be had,
// or a read fails part of the way, the player is told in the game's own
// words on standard output, whoever mends it learns why on standard error,
// and the game ends with exit status 1.
// All of it here.

#include <string>

#include "console/console.h"
#include "os/data_file.h"

namespace console {

/// Writes `message` and the file's problem and ends the game with status 1.
[[noreturn]] inline void give_up_on(const os::DataFile& file, const char* message) {
  say_line(message);
  report_problem(file.problem());
  end_program(1);
}

/// Reads the data file `name` and hands its text to `use`; gives up with
/// `message` when it was refused, and after `use` when only part of it
/// could be read (what came before the failure is still used, as a page
/// shows what it has before the game ends).
template <typename Use>
void use_needed_file(const char* name, const char* message, Use&& use) {
  const os::DataFile file(name);
  if (!file.has_text()) {
    give_up_on(file, message);
  }
  use(file.text());
  if (file.read_failed()) {
    give_up_on(file, message);
  }
}

}  // namespace console
