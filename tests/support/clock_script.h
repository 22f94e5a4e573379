#pragma once
// The scripted clock of a test game: the seconds the game's clock gives,
// one per reading, written as in the transcripts' .clock files and on the
// clock line of a fuzz input.

#include <ctime>
#include <string>
#include <vector>

namespace testing_support {

/// A clock script as read: its seconds, one per reading of the clock, and
/// the tokens that were neither a second nor "L:n", in script order.
struct ClockScript {
  std::vector<std::time_t> seconds;
  std::vector<std::string> unreadable;
};

/// Reads a clock script: tokens separated by blanks or line ends. A token
/// of digits alone is a second (wrapping at 2^32, as a second does when it
/// seeds the generator); "L:n" (L from 1 to 3, n from 0 to 6) stands for
/// the first second, from 1 up, after which the computer plays n at skill
/// level L; a token that starts with "#" begins a comment that runs to the
/// end of its line. Every other token goes to `unreadable`.
ClockScript read_clock_script(const std::string& script);

/// The seconds of a script that must be wholly readable, as a transcript's
/// .clock file: throws std::invalid_argument naming the first unreadable
/// token.
std::vector<std::time_t> parse_clock_script(const std::string& script);

/// The first second whose seeding makes the computer play `number` at `level`.
std::time_t seconds_for(int level, int number);

/// Makes the game's clock give these seconds, from the first on; the last
/// repeats, and an empty script gives second 1 every time.
void use_scripted_clock(std::vector<std::time_t> seconds);

/// Back to the real clock.
void use_real_clock();

/// How many times the game has read the scripted clock since it was set.
int scripted_clock_reads();

}  // namespace testing_support
