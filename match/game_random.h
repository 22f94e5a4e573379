#pragma once
// The game's own pseudo-random generator, the source of every number the
// computer plays, and the clock that seeds it. Seeded with the same second
// it gives the same sequence on every system and with every compiler and
// library, so a Windows and a Linux build play the same game. The game
// reads the current time in whole seconds from here and nowhere else, so a
// test can put its own seconds in and know every number the computer will
// play.
// In game_random.cpp; tested in tests/game_random_test.cpp and, with the
// clock, tests/clock_script_test.cpp.

#include <ctime>

/// Starts the sequence afresh from `seed` (0 counts as 1). Seeding again
/// with the same number as the last seeding, as the clock does while its second
/// lasts, puts back the state that seeding made instead of making it anew.
void seed_game_random(unsigned int seed);

/// The next number of the sequence, 0 to 2147483647.
int game_random();

// ---- The clock -----------------------------------------------------------

/// The current time in whole seconds.
std::time_t game_seconds();

/// Seeds the game's generator with game_seconds().
void seed_from_clock();

/// Tests only: where game_seconds() gets its answer; nullptr is the real clock.
using SecondsSource = std::time_t (*)();
void set_seconds_source(SecondsSource source);
