#include "app/terminal_check.h"

// The page sizes its terminal to every row and column of a ball's screen,
// and under Node the game cannot see the console that Node writes to: the
// browser build has no terminal of its own to measure, and says nothing.
void note_a_small_terminal() {}
