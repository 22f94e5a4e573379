#include "os/console_setup.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "os/closing_wait.h"

namespace os {
namespace {

// Set when standard output is a console that cannot be switched to read the
// terminal's clear sequence (the classic console of older Windows).
bool classic_console = false;

// The console's code pages before the game set them to UTF-8.
UINT output_code_page_before = 0;
UINT input_code_page_before = 0;

// The screen's console mode before the game let it read escape sequences.
DWORD screen_mode_before = 0;

void restore_output_code_page() { SetConsoleOutputCP(output_code_page_before); }
void restore_screen_mode() { SetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), screen_mode_before); }
void restore_input_code_page() { SetConsoleCP(input_code_page_before); }

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

// The console window of a game started from Explorer belongs to the game
// alone and closes with it, taking the last banner with it: the player is
// asked for Enter first. A console shared with a shell, and a piped or
// redirected run, get nothing more.
bool alone_in_own_console() {
  DWORD processes[2];
  return is_console(GetStdHandle(STD_INPUT_HANDLE)) &&
         is_console(GetStdHandle(STD_OUTPUT_HANDLE)) && GetConsoleProcessList(processes, 2) == 1;
}

}  // namespace

void prepare_console() {
  // Every line end goes out as the single byte the game writes, as on
  // Linux. Standard input stays in text mode, so the Enter key reads as
  // one line end.
  _setmode(_fileno(stdout), _O_BINARY);

  // Names in UTF-8 show as such while the game runs, and keys typed are
  // UTF-8 to whatever reads the console as bytes (the game itself reads it
  // as UTF-16); the console gets its own code pages back at the end.
  // (Handlers run last registered first.)
  output_code_page_before = GetConsoleOutputCP();
  if (output_code_page_before != 0 && output_code_page_before != CP_UTF8 &&
      SetConsoleOutputCP(CP_UTF8) != 0) {
    std::atexit(restore_output_code_page);
  }
  input_code_page_before = GetConsoleCP();
  if (input_code_page_before != 0 && input_code_page_before != CP_UTF8 &&
      SetConsoleCP(CP_UTF8) != 0) {
    std::atexit(restore_input_code_page);
  }

  // The screen reads the terminal's clear sequence while the game runs, and
  // gets its own mode back at the end, after the closing question.
  HANDLE screen = GetStdHandle(STD_OUTPUT_HANDLE);
  const bool on_screen =
      screen != INVALID_HANDLE_VALUE && GetConsoleMode(screen, &screen_mode_before) != 0;
  // (A file or a pipe keeps the bytes as they are.)
  if (on_screen && (screen_mode_before & ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0) {
    if (SetConsoleMode(screen, screen_mode_before | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) {
      std::atexit(restore_screen_mode);
    } else {
      classic_console = true;
    }
  }

  if (alone_in_own_console()) {
    wait_for_enter_at_exit();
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

}  // namespace os
