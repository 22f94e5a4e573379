#pragma once
// The size of the terminal that standard output writes to, where the system
// can tell it: terminal_size_posix.cpp asks the terminal (TIOCGWINSZ) and
// terminal_size_win32.cpp the console window. The browser build asks for
// none (app/terminal_check_wasm.cpp).

#include <optional>

namespace os {

struct TerminalSize {
  int rows;
  int columns;
};

/// The rows and columns the player sees, when standard output is a terminal
/// (or a console window) that gives its size; nothing for a file, a pipe or
/// a terminal of unknown size.
std::optional<TerminalSize> output_terminal_size();

}  // namespace os
