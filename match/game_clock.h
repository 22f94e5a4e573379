#pragma once
// The clock that seeds the computer's numbers. The game reads the current
// time in whole seconds from here and nowhere else, so a test can put its
// own seconds in and know every number the computer will play.
// In game_clock.cpp; tested in tests/clock_script_test.cpp.

#include <ctime>

/// The current time in whole seconds.
std::time_t game_seconds();

/// Seeds the game's generator with game_seconds().
void seed_from_clock();

/// Tests only: where game_seconds() gets its answer; nullptr is the real clock.
using SecondsSource = std::time_t (*)();
void set_seconds_source(SecondsSource source);
