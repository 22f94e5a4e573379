#include "app/cricket_game.h"
#include "console/console.h"

// The game's last output is flushed (and checked) on the way out.
int main() { console::end_program(run_cricket()); }
