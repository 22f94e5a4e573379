#pragma once
// The game's own pseudo-random generator, the source of every number the
// computer plays. Seeded with the same second it gives the same sequence on
// every system and with every compiler and library, so a Windows and a
// Linux build play the same game, and a test that scripts the clock knows
// each number the computer will play.
// In game_random.cpp; tested in tests/game_random_test.cpp.

/// Starts the sequence afresh from `seed` (0 counts as 1). Seeding again
/// with the same number as the last seeding, as the clock does while its second
/// lasts, puts back the state that seeding made instead of making it anew.
void seed_game_random(unsigned int seed);

/// The next number of the sequence, 0 to 2147483647.
int game_random();
