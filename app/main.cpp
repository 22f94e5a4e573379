#include "app/cricket_game.h"
#include "console/console_setup.h"

int main() {
  console::prepare_console();
  return run_cricket();
}
