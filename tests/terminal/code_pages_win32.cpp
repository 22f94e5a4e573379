// Test helper for the Windows console test: writes the console's input and
// output code pages and the modes of its keyboard and its screen, e.g.
// "input 850 output 850 keyboard 0x1f7 screen 0x3", so that the test can see
// that the game put them back when it ended. Its own standard output is a
// file, so the console is opened by name (CONIN$, CONOUT$).

#include <windows.h>

#include <cstdio>

namespace {

// The mode of the console's CONIN$ or CONOUT$, or -1 when it cannot be had.
long console_mode(const wchar_t* name) {
  const HANDLE handle =
      CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, 0, nullptr);
  DWORD mode = 0;
  const bool known = handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
  }
  return known ? static_cast<long>(mode) : -1;
}

}  // namespace

int main() {
  const long keyboard = console_mode(L"CONIN$");
  const long screen = console_mode(L"CONOUT$");
  std::printf("input %u output %u keyboard 0x%lx screen 0x%lx\n", GetConsoleCP(),
              GetConsoleOutputCP(), static_cast<unsigned long>(keyboard),
              static_cast<unsigned long>(screen));
  return keyboard < 0 || screen < 0 ? 1 : 0;
}
