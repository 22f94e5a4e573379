#include "app/terminal_check.h"

#include <charconv>
#include <cstddef>

#include "console/console.h"
#include "os/terminal_size.h"

namespace {

// Through the same to_chars as the scoreboard's numbers: the browser build
// carries this code too, and std::to_string would bring in more of its own.
void append_number(std::string& text, long long number) {
  char digits[24];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, number);
  text.append(digits, static_cast<std::size_t>(written.ptr - digits));
}

}  // namespace

std::string small_terminal_note(int rows, int columns) {
  std::string note;
  if (rows >= kBallScreenRows && columns >= kBallScreenColumns) {
    return note;
  }
  note += "the terminal is ";
  append_number(note, columns);
  note += " columns by ";
  append_number(note, rows);
  note += " rows; a ball's whole screen needs ";
  append_number(note, kBallScreenColumns);
  note += " by ";
  append_number(note, kBallScreenRows);
  note += ", so make it larger to see it all";
  return note;
}

void note_a_small_terminal() {
  if (const auto size = os::output_terminal_size()) {
    if (const std::string note = small_terminal_note(size->rows, size->columns); !note.empty()) {
      console::report_problem(note);
    }
  }
}
