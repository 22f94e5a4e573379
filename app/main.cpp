#include "app/cricket_game.h"
#include "console/console.h"
#include "console/console_setup.h"

// The game's last output is flushed (and checked) on the way out.
int main() {
  console::prepare_console();
  console::end_program(run_cricket());
}
