#pragma once
// The Windows console's screen, the part of console_setup_win32.cpp that a
// test can play on a console of any kind: it lets the screen read the
// terminal's clear sequence, puts the screen's mode back, and wipes a
// screen that cannot read the sequence (the classic console of Windows 7
// and 8) through the console's own calls. Wine's console reads the
// sequence either way, so the calls go through ScreenCalls, and a test
// gives it the calls of a console that wine does not have.
// Defined in console_setup_win32.cpp.

#include <windows.h>

namespace os {

/// The console calls the screen makes, with the system's signatures.
struct ScreenCalls {
  BOOL(WINAPI* get_mode)(HANDLE, LPDWORD);
  BOOL(WINAPI* set_mode)(HANDLE, DWORD);
  BOOL(WINAPI* get_buffer_info)(HANDLE, PCONSOLE_SCREEN_BUFFER_INFO);
  BOOL(WINAPI* fill_characters)(HANDLE, CHAR, DWORD, COORD, LPDWORD);
  BOOL(WINAPI* fill_attributes)(HANDLE, WORD, DWORD, COORD, LPDWORD);
  BOOL(WINAPI* set_cursor_position)(HANDLE, COORD);
};

/// The system's own calls.
const ScreenCalls& system_screen_calls();

class ConsoleScreen {
 public:
  ConsoleScreen(HANDLE screen, const ScreenCalls& calls) : screen_(screen), calls_(calls) {}

  /// Lets a console screen read escape sequences. True when its mode was
  /// changed, for restore_mode to put back at the end; false for a file or
  /// a pipe, a screen that reads them already, and a classic console,
  /// which refuses the mode.
  bool let_read_sequences();

  /// The screen's mode as it was before let_read_sequences.
  void restore_mode() const;

  /// Wipes a classic console through its own calls and puts the cursor
  /// home: true when done. False, doing nothing, for any other screen,
  /// where the clear sequence is written as usual.
  bool clear_if_classic() const;

 private:
  HANDLE screen_;
  const ScreenCalls& calls_;
  DWORD mode_before_ = 0;
  bool classic_ = false;
};

}  // namespace os
