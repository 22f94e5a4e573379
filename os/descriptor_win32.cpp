// The single calls on a descriptor on Windows. Standard input that is a
// console is read as the keys' UTF-16 and handed to the game as UTF-8
// (os/console_input_win32.h), so a name typed with any letters reaches the
// game as the same bytes as on Linux, whatever the console's code page;
// standard input that is a file or a pipe is read as its bytes, in text
// mode, so a line ends in a single line feed as on Linux. Standard output
// was put in binary mode at start, so the game's line ends reach the screen
// as they are written; data files are opened in binary mode.

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstddef>

#include "os/console_input_win32.h"
#include "os/descriptor_platform.h"

namespace os {

const KeyboardCalls& system_keyboard_calls() {
  static const KeyboardCalls calls = {ReadConsoleW, FlushConsoleInputBuffer};
  return calls;
}

long long ConsoleKeyboard::read(char* buffer, std::size_t size) {
  for (;;) {
    const long long got = typed_.give(buffer, size);
    if (got >= 0) {
      return got;
    }
    if (units_taken_ == units_read_) {
      DWORD count = 0;
      if (calls_.read(keyboard_, units_, kUnitsPerRead, &count, nullptr) == 0) {
        errno = EIO;
        return -1;
      }
      if (count == 0) {
        typed_.end_input();  // as a console read as bytes gives nothing: the end
        continue;
      }
      units_read_ = count;
      units_taken_ = 0;
    }
    units_taken_ += typed_.take(units_ + units_taken_, units_read_ - units_taken_);
  }
}

void ConsoleKeyboard::discard_typed_ahead() {
  static_cast<void>(calls_.flush(keyboard_));
  typed_ = TypedText{};
  units_read_ = 0;
  units_taken_ = 0;
}

namespace {

unsigned int count_for_one_call(std::size_t size) {
  return static_cast<unsigned int>(size_for_one_call(size));
}

HANDLE keyboard_handle() { return reinterpret_cast<HANDLE>(_get_osfhandle(os::kStandardInput)); }

// Standard input is a console, not a file or a pipe: asked once, as a
// console stays one.
bool input_is_console() {
  static const bool console = [] {
    DWORD mode = 0;
    const HANDLE handle = keyboard_handle();
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
  }();
  return console;
}

ConsoleKeyboard& keyboard() {
  static ConsoleKeyboard keyboard(keyboard_handle(), system_keyboard_calls());
  return keyboard;
}

}  // namespace

long long read_once(int fd, char* buffer, std::size_t size) {
  if (fd == os::kStandardInput && input_is_console()) {
    return keyboard().read(buffer, size);
  }
  return _read(fd, buffer, count_for_one_call(size));
}

long long write_once(int fd, const char* data, std::size_t size) {
  return _write(fd, data, count_for_one_call(size));
}

// The C runtime's descriptors always block: there is nothing to wait on, and
// errno keeps what the read or write said.
Readiness wait_until_ready(int /*fd*/, bool /*for_output*/) { return Readiness::failed; }

// The keys still in the console's buffer, and those already taken from it
// that the game has not read yet.
void discard_typed_ahead(int fd) {
  if (fd != os::kStandardInput || !input_is_console()) {
    return;
  }
  keyboard().discard_typed_ahead();
}

}  // namespace os
