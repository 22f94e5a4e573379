#pragma once
// One fuzz input played as a whole game. The format, in order:
//
//   - optionally, a first line "@@@ " followed by the clock's seconds, one
//     for each time the game reads the clock, separated by blanks; the last
//     repeats. The line is read as a transcript's .clock file is (seconds,
//     "L:n", a "#" comment to the end of the line), except that a token
//     that is neither a second nor "L:n" is skipped. The game reads the
//     clock once before the opponent's innings and once after every number
//     typed for a ball. Without the line (or with no second on it) the
//     clock gives 1234567 on every read;
//   - what the player types;
//   - optionally, a line "@@@" and the text of every team file, and after
//     another "@@@" line the text of every instruction page. Without them
//     the standard fixture files are used.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fuzzing {

/// Plays in the current working folder from now on: reads the standard
/// fixture files, and forgets what the folder held, so that the next play
/// writes every data file into it afresh.
void use_current_folder(const std::string& standard_fixtures);

/// Makes a fresh working folder, goes into it and plays there; for the fuzz
/// target, which stays in it until the process ends.
void enter_scratch_folder(const std::string& standard_fixtures);

/// What a played input showed, for tests that look at the game it plays.
struct Watched {
  /// What the player typed, as the game got it.
  std::string typed;
  /// Every byte the game wrote.
  std::string output;
  /// Pairs of (where in `output` a stretch of writing starts, how many
  /// characters of `typed` the game had read by then), in output order.
  std::vector<std::pair<std::size_t, std::size_t>> read_by;

  /// How many characters of `typed` the game had read when it wrote the
  /// output byte at `at`.
  std::size_t read_when_written(std::size_t at) const;
};

/// Plays the input through the whole game on memory streams with the
/// input's clock; the game's own ends (end of input, a missing file) come
/// back here. What the game writes is thrown away, or kept in `watched`.
/// Returns the exit status.
int play(const std::uint8_t* data, std::size_t size, Watched* watched = nullptr);

}  // namespace fuzzing
