#include "app/terminal_check.h"

#include "console/console.h"
#include "os/terminal_size.h"

std::string small_terminal_note(int rows, int columns) {
  if (rows >= kBallScreenRows && columns >= kBallScreenColumns) {
    return "";
  }
  return "the terminal is " + std::to_string(columns) + " columns by " + std::to_string(rows) +
         " rows; a ball's whole screen needs " + std::to_string(kBallScreenColumns) + " by " +
         std::to_string(kBallScreenRows) + ", so make it larger to see it all";
}

void note_a_small_terminal() {
  if (const auto size = os::output_terminal_size()) {
    if (const std::string note = small_terminal_note(size->rows, size->columns); !note.empty()) {
      console::report_problem(note);
    }
  }
}
