#include "app/command_line.h"
#include "app/game_modes.h"
#include "app/terminal_check.h"
#include "console/console.h"
#include "os/console_setup.h"

// The game's last output is flushed (and checked) on the way out.
int main(int argc, char* argv[]) {
  console::end_game_when_memory_runs_out();
  os::prepare_console();
  if (answer_command_line(argc, argv)) {
    console::end_program(0);
  }
  note_a_small_terminal();
  console::end_program(run_cricket());
}
