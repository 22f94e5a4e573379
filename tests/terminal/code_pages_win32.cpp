// Test helper for the Windows console test: writes the console's input and
// output code pages and its screen's mode, e.g. "input 850 output 850
// screen 0x3", so that the test can see that the game put them back when it
// ended. Its own standard output is a file, so the screen is CONOUT$.

#include <windows.h>

#include <cstdio>

int main() {
  DWORD mode = 0;
  const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE || GetConsoleMode(screen, &mode) == 0) {
    std::printf("input %u output %u screen none\n", GetConsoleCP(), GetConsoleOutputCP());
    return 1;
  }
  std::printf("input %u output %u screen 0x%lx\n", GetConsoleCP(), GetConsoleOutputCP(),
              static_cast<unsigned long>(mode));
  CloseHandle(screen);
  return 0;
}
