#pragma once
// The instruction pages that explain the game; they are plain text files in
// the directory the game is started from or in the game's installed data
// folder (console/data_location.h).

/// Shows the page exactly as the file holds it, waits for one character and
/// clears the screen. A page that cannot be opened ends the game with
/// "Could not open instruction file" and exit status 1.
void printInstruction(const char* page_name);
