#pragma once
// The instruction pages that explain the game; they are plain text files in
// the directory the game is started from or in the game's installed data
// folder (os/data_location.h).
// In instructions.cpp; tested in tests/instructions_test.cpp.

// ---- Names the game's rules fix -------------------------------------------

/// Shows the page as the file holds it (control characters other than tab,
/// line feed and carriage return shown as '?', a byte-order mark at its
/// start left out), waits for one character and clears the screen. A page
/// that cannot be opened or is refused (os/data_file.h), or that fails
/// while it is read, ends the game with "Could not open instruction file",
/// a line on standard error that says why, and exit status 1.
void printInstruction(const char* page_name);
