#include "os/console_setup.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "os/closing_wait.h"
#include "os/console_setup_win32.h"

namespace os {

const ScreenCalls& system_screen_calls() {
  static const ScreenCalls calls = {GetConsoleMode,
                                    SetConsoleMode,
                                    GetConsoleScreenBufferInfo,
                                    FillConsoleOutputCharacterA,
                                    FillConsoleOutputAttribute,
                                    SetConsoleCursorPosition};
  return calls;
}

bool ConsoleScreen::let_read_sequences() {
  // (A file or a pipe keeps the bytes as they are.)
  if (screen_ == INVALID_HANDLE_VALUE || calls_.get_mode(screen_, &mode_before_) == 0 ||
      (mode_before_ & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) {
    return false;
  }
  if (calls_.set_mode(screen_, mode_before_ | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) {
    return true;
  }
  classic_ = true;
  return false;
}

void ConsoleScreen::restore_mode() const { calls_.set_mode(screen_, mode_before_); }

bool ConsoleScreen::clear_if_classic() const {
  if (!classic_) {
    return false;
  }
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (calls_.get_buffer_info(screen_, &info) == 0) {
    return false;
  }
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  const COORD home = {0, 0};
  DWORD written = 0;
  calls_.fill_characters(screen_, ' ', cells, home, &written);
  calls_.fill_attributes(screen_, info.wAttributes, cells, home, &written);
  calls_.set_cursor_position(screen_, home);
  return true;
}

namespace {

// Standard output's screen, from the console's set-up on.
ConsoleScreen& screen() {
  static ConsoleScreen screen(GetStdHandle(STD_OUTPUT_HANDLE), system_screen_calls());
  return screen;
}

// The console's code pages before the game set them to UTF-8.
UINT output_code_page_before = 0;
UINT input_code_page_before = 0;

void restore_output_code_page() { SetConsoleOutputCP(output_code_page_before); }
void restore_screen_mode() { screen().restore_mode(); }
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
  if (screen().let_read_sequences()) {
    std::atexit(restore_screen_mode);
  }

  if (alone_in_own_console()) {
    wait_for_enter_at_exit();
  }
}

bool clear_through_console_api() { return screen().clear_if_classic(); }

}  // namespace os
