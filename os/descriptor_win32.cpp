// The single calls on a descriptor on Windows. Standard input that is a
// console is read as the keys' UTF-16 and handed to the game as UTF-8
// (os/typed_text.h), so a name typed with any letters reaches the game as
// the same bytes as on Linux, whatever the console's code page; standard
// input that is a file or a pipe is read as its bytes, in text mode, so a
// line ends in a single line feed as on Linux. Standard output was put in
// binary mode at start, so the game's line ends reach the screen as they
// are written; data files are opened in binary mode.

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstddef>

#include "os/descriptor_platform.h"
#include "os/typed_text.h"

namespace os {
namespace {

unsigned int count_for_one_call(std::size_t size) {
  return static_cast<unsigned int>(size_for_one_call(size));
}

HANDLE keyboard() { return reinterpret_cast<HANDLE>(_get_osfhandle(os::kStandardInput)); }

// Standard input is a console, not a file or a pipe: asked once, as a
// console stays one.
bool input_is_console() {
  static const bool console = [] {
    DWORD mode = 0;
    const HANDLE handle = keyboard();
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
  }();
  return console;
}

// The keys typed at the console, kept between reads: the units the console
// gave that are not yet turned into bytes, and the bytes not yet read.
os::TypedText typed;
char16_t units[512];  // ReadConsoleW writes UTF-16 units, whatever wchar_t is
std::size_t units_read = 0;
std::size_t units_taken = 0;

long long read_console(char* buffer, std::size_t size) {
  for (;;) {
    const long long got = typed.give(buffer, size);
    if (got >= 0) {
      return got;
    }
    if (units_taken == units_read) {
      DWORD count = 0;
      if (ReadConsoleW(keyboard(), units, sizeof units / sizeof units[0], &count, nullptr) == 0) {
        errno = EIO;
        return -1;
      }
      if (count == 0) {
        typed.end_input();  // as a console read as bytes gives nothing: the end
        continue;
      }
      units_read = count;
      units_taken = 0;
    }
    units_taken += typed.take(units + units_taken, units_read - units_taken);
  }
}

}  // namespace

long long read_once(int fd, char* buffer, std::size_t size) {
  if (fd == os::kStandardInput && input_is_console()) {
    return read_console(buffer, size);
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
  static_cast<void>(FlushConsoleInputBuffer(keyboard()));
  typed = os::TypedText{};
  units_read = 0;
  units_taken = 0;
}

}  // namespace os
