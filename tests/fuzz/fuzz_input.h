#pragma once
// One fuzz input played as a whole game. The bytes are what the player
// types, optionally followed by a line "@@@" and the text of every team
// file, and another "@@@" line and the text of every instruction page.
// Without them the standard fixture files are used.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

/// Plays in the current working folder from now on: reads the standard
/// fixture files, and forgets what the folder held, so that the next play
/// writes every data file into it afresh.
void use_current_folder(const std::string& standard_fixtures);

/// Makes a fresh working folder, goes into it and plays there; for the fuzz
/// target, which stays in it until the process ends.
void enter_scratch_folder(const std::string& standard_fixtures);

/// Plays the input through the whole game on memory streams with a fixed
/// clock; the game's own ends (end of input, a missing file) come back here.
/// Returns the exit status.
int play(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzing
