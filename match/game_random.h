#pragma once
// The game's own pseudo-random generator, so that the computer plays the
// same numbers after the same second on every machine. It is the additive
// feedback generator of the GNU C library's srand/rand: the numbers a Linux
// build has always played, now played everywhere.

/// Starts the sequence afresh from `seed` (0 counts as 1).
void seed_game_random(unsigned int seed);

/// The next number of the sequence, 0 to 2147483647.
int game_random();
