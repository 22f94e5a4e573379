#pragma once
// What differs between consoles: getting the console ready before the first
// line of the game, and wiping the screen where the console cannot read
// the terminal's clear sequence. The build picks one file for the platform:
// console_setup_posix.cpp or console_setup_win32.cpp.

namespace os {

/// Gets standard output ready for the game's bytes; main calls it once,
/// before anything is written.
void prepare_console();

/// Wipes the screen through the console's own calls and returns true where
/// the console cannot read the clear sequence; returns false, doing
/// nothing, where the sequence is to be written as usual.
bool clear_through_console_api();

}  // namespace os
