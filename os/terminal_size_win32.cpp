#include "os/terminal_size_win32.h"

#include <windows.h>

#include "os/terminal_size.h"

namespace os {

// The console window, not its screen buffer: the buffer's rows above the
// window have scrolled out of the player's sight.
std::optional<TerminalSize> window_size(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  if (rows <= 0 || columns <= 0) {
    return std::nullopt;
  }
  return TerminalSize{rows, columns};
}

std::optional<TerminalSize> output_terminal_size() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (output == INVALID_HANDLE_VALUE || output == nullptr ||
      GetConsoleScreenBufferInfo(output, &info) == 0) {
    return std::nullopt;
  }
  return window_size(info);
}

}  // namespace os
