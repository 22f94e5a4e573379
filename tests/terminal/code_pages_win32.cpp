// Test helper for the Windows console test: writes the console's input and
// output code pages, e.g. "input 850 output 850", so that the test can see
// that the game put them back when it ended.

#include <windows.h>

#include <cstdio>

int main() {
  std::printf("input %u output %u\n", GetConsoleCP(), GetConsoleOutputCP());
  return 0;
}
