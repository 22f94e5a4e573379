#include "console/console_setup.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace console {
namespace {

// Set when standard output is a console that cannot be switched to read the
// terminal's clear sequence (the classic console of older Windows).
bool classic_console = false;

}  // namespace

void prepare_console() {
  // Every line end goes out as the single byte the game writes, as on
  // Linux. Standard input stays in text mode, so the Enter key reads as
  // one line end.
  _setmode(_fileno(stdout), _O_BINARY);

  HANDLE screen = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (screen == INVALID_HANDLE_VALUE || GetConsoleMode(screen, &mode) == 0) {
    return;  // a file or a pipe: the bytes are kept as they are
  }
  if (SetConsoleMode(screen, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0) {
    classic_console = true;
  }
}

bool clear_through_console_api() {
  if (!classic_console) {
    return false;
  }
  HANDLE screen = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(screen, &info) == 0) {
    return false;
  }
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  const COORD home = {0, 0};
  DWORD written = 0;
  FillConsoleOutputCharacterA(screen, ' ', cells, home, &written);
  FillConsoleOutputAttribute(screen, info.wAttributes, cells, home, &written);
  SetConsoleCursorPosition(screen, home);
  return true;
}

}  // namespace console
