#pragma once
// The scripted clock of a test game: the seconds the game's clock gives,
// one per reading, written as in the transcripts' .clock files.

#include <ctime>
#include <string>
#include <vector>

namespace testing_support {

/// The seconds of a clock script, one per reading; the last one repeats.
/// A token "L:n" stands for the first second (from 1 up) after which the
/// computer plays n at skill level L; "#" starts a comment that runs to the
/// end of its line.
std::vector<std::time_t> parse_clock_script(const std::string& script);

/// The first second whose seeding makes the computer play `number` at `level`.
std::time_t seconds_for(int level, int number);

/// Makes the game's clock give these seconds, from the first on; an empty
/// script gives second 1 every time.
void use_scripted_clock(std::vector<std::time_t> seconds);

/// Back to the real clock.
void use_real_clock();

/// How many times the game has read the scripted clock since it was set.
int scripted_clock_reads();

}  // namespace testing_support
