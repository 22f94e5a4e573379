#pragma once
// A terminal too small for a ball's screen: at 80 by 24, the desktop's usual
// window, the scoreboard's top and, at "New Batsmans no:", the first players
// (who is out, who is in) have scrolled away before the player answers. The
// game says so once at its start and plays on. The browser build, whose page
// keeps the whole screen in view, says nothing (terminal_check_wasm.cpp).
// In terminal_check.cpp, or terminal_check_wasm.cpp in the browser build;
// tested in tests/terminal_check_test.cpp.

#include <string>

/// The rows and columns of a ball's whole screen: the scoreboard, the shot
/// typed, its result and the pause after it.
constexpr int kBallScreenRows = 34;
constexpr int kBallScreenColumns = 80;

/// What the player is told about a terminal of this size, without the
/// "cricket: " of every line on standard error; empty when a ball's screen
/// fits.
std::string small_terminal_note(int rows, int columns);

/// Writes the note as one line on standard error when standard output is a
/// terminal, or a Windows console, smaller than a ball's screen; nothing when
/// it is a file or a pipe, or a terminal that does not know its size.
void note_a_small_terminal();
