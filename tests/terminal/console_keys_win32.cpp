// Test helper for the Windows console test: presses the keys of one line on
// its own console's keyboard (WriteConsoleInputW, as a player's keys reach
// the console) and reads the line back as the game reads standard input,
// writing every byte it read to standard output, a file. The console's
// input code page is 850 meanwhile, in which a console read as bytes gives
// "ë" as the single byte 0x89: read as the keys' UTF-16, as the game reads
// them, it is UTF-8 whatever the code page. The line makes more than 1 KiB
// of UTF-8, more than the converter holds at once: the console's units
// not yet turned into bytes wait for the next read.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "os/descriptor_io.h"
#include "os/descriptor_platform.h"

namespace {

constexpr UINT kWesternEurope = 850;

// A key pressed and let go for each unit, Enter for a carriage return.
std::vector<INPUT_RECORD> key_presses(const std::u16string& line) {
  std::vector<INPUT_RECORD> records;
  for (const char16_t unit : line) {
    for (const BOOL down : {TRUE, FALSE}) {
      INPUT_RECORD record = {};
      record.EventType = KEY_EVENT;
      record.Event.KeyEvent.bKeyDown = down;
      record.Event.KeyEvent.wRepeatCount = 1;
      record.Event.KeyEvent.wVirtualKeyCode = unit == u'\r' ? VK_RETURN : 0;
      record.Event.KeyEvent.uChar.UnicodeChar = static_cast<WCHAR>(unit);
      records.push_back(record);
    }
  }
  return records;
}

}  // namespace

int main() {
  const HANDLE keyboard = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (keyboard == INVALID_HANDLE_VALUE || GetConsoleMode(keyboard, &mode) == 0) {
    std::fputs("console_keys: standard input is not a console\n", stderr);
    return 2;
  }
  std::u16string line = u"Zo\u00eb \U0001F3CF ";
  line.append(300, u'\u00e5');
  line.append(300, u'\u20ac');
  line += u" end\r";
  const std::vector<INPUT_RECORD> records = key_presses(line);
  const UINT code_page_before = GetConsoleCP();
  DWORD written = 0;
  if (SetConsoleCP(kWesternEurope) == 0 ||
      WriteConsoleInputW(keyboard, records.data(), static_cast<DWORD>(records.size()), &written) ==
          0 ||
      written != records.size()) {
    std::fputs("console_keys: the keys could not be pressed\n", stderr);
    return 2;
  }
  _setmode(_fileno(stdout), _O_BINARY);
  std::string read;
  char buffer[4096];
  while (read.empty() || read.back() != '\n') {
    const long long got = os::read_some(os::kStandardInput, buffer, sizeof buffer);
    if (got <= 0) {
      break;
    }
    read.append(buffer, static_cast<std::size_t>(got));
  }
  SetConsoleCP(code_page_before);
  std::fwrite(read.data(), 1, read.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
