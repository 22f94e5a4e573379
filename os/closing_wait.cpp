#include "os/closing_wait.h"

#include <cstdlib>

#include "os/descriptor_io.h"

namespace os {
namespace {

// Run at exit, once the game's output is flushed: every end of the game
// flushes it first (console::end_program, and memory that ran out), and a
// read flushes it before it waits, so an input that fails leaves nothing
// unwritten. Output that could not be written ends the game there, and the
// question cannot be written either. It takes no memory, so memory that ran
// out still lets the player read the last line. What the player typed
// ahead at a terminal or a console is thrown away first, so that only an
// Enter pressed after the question is counted; answers piped in are kept.
// A question that cannot be written asks for nothing.
void wait_for_enter() {
  static const char kLine[] = "\nPress Enter to close this window.\n";
  discard_typed_ahead(kStandardInput);
  if (!write_all(kStandardOutput, kLine, sizeof kLine - 1)) {
    return;
  }
  char key = 0;
  while (read_some(kStandardInput, &key, 1) == 1 && key != '\n') {
  }
}

}  // namespace

void wait_for_enter_at_exit() {
  static bool asked = false;
  if (!asked) {
    asked = true;
    std::atexit(wait_for_enter);
  }
}

}  // namespace os
