/*
 * Matches the first argument against the known options; the returned bool tells main whether to
 * end with status 0 or go on to the menus.
 */
#include "app/command_line.h"

#include <string_view>

#include "console/console.h"
#include "os/closing_wait.h"

namespace {

// The rules macro must expand to a string literal, since it is joined to this text at compile
// time.
constexpr const char* kUsage =
    "Usage: cricket [-h | --help | --version | --wait-at-end]\n"
    "A text-mode cricket game for one person at a console.\n"
    "\n"
    "Started without an option, it plays a game: every answer is typed\n"
    "and ended with Enter, and the end of input ends the game.\n"
    "\n"
    "  -h, --help         show this help and end\n"
    "      --version      show the version and end\n"
    "      --wait-at-end  play, then ask for Enter before ending, so that\n"
    "                     a window that closes with the game stays open\n"
    "\n" CRICKET_RULES_ARE_IN;

}  // namespace

bool answer_command_line(int argc, const char* const* argv) {
  // Checked before the string_view below is built, which must not be given a null pointer.
  if (argc < 2 || argv[1] == nullptr) {
    return false;
  }
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") {
    console::say_line(kUsage);
    return true;
  }
  if (first == "--version") {
    console::say_line("cricket " CRICKET_VERSION);
    return true;
  }
  // Falls through to the false below, so main still starts the game.
  if (first == "--wait-at-end") {
    os::wait_for_enter_at_exit();  // the game itself is played as without it
  }
  return false;
}
