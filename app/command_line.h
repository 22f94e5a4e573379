#pragma once
// The command line. Only the first argument is looked at: --help (or -h)
// and --version answer and end; --wait-at-end plays the game and then asks
// for Enter before the game ends (the desktop's menu entry starts it so);
// no argument, or any other, plays the game.
// In command_line.cpp; tested in tests/command_line_test.cpp.

/// Writes the usage or the version when the first argument asks for one
/// and returns true; returns false, writing nothing, when the game is to
/// be played (after --wait-at-end, with the closing question set for its
/// end).
bool answer_command_line(int argc, const char* const* argv);
