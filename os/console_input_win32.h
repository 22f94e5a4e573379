#pragma once
// The Windows console's keyboard as standard input, the part of
// descriptor_win32.cpp that a test can play: the keys are read as UTF-16
// (ReadConsoleW) and handed out as UTF-8 (os/typed_text.h), what one read
// of the console gave beyond what the game took waits for the next, and
// what was typed ahead can be thrown away. The calls go through
// KeyboardCalls, so that a test gives it the reads of a console that wine
// will not give on demand: a read that fails, one that gives nothing,
// several lines in one read. Defined in descriptor_win32.cpp.

#include <windows.h>

#include <cstddef>

#include "os/typed_text.h"

namespace os {

/// The console calls the keyboard makes, with the system's signatures.
struct KeyboardCalls {
  BOOL(WINAPI* read)(HANDLE, LPVOID, DWORD, LPDWORD, LPVOID);
  BOOL(WINAPI* flush)(HANDLE);
};

/// The system's own calls.
const KeyboardCalls& system_keyboard_calls();

class ConsoleKeyboard {
 public:
  /// The most units one read of the console is asked for.
  static constexpr std::size_t kUnitsPerRead = 512;

  ConsoleKeyboard(HANDLE keyboard, const KeyboardCalls& calls)
      : keyboard_(keyboard), calls_(calls) {}

  /// As a read of a descriptor: up to size bytes, their count; 0 for the
  /// end of input; -1, errno EIO, when the console could not be read.
  long long read(char* buffer, std::size_t size);

  /// Throws away the keys still in the console's buffer and those already
  /// taken from it that were not read yet.
  void discard_typed_ahead();

 private:
  HANDLE keyboard_;
  const KeyboardCalls& calls_;
  // The units the console gave that are not yet turned into bytes, and the
  // bytes not yet read.
  TypedText typed_;
  char16_t units_[kUnitsPerRead] = {};  // UTF-16 units, whatever wchar_t is
  std::size_t units_read_ = 0;
  std::size_t units_taken_ = 0;
};

}  // namespace os
