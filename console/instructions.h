#pragma once
// The instruction pages that explain the game; they are plain text files in
// the directory the game is started from or in the game's installed data
// folder (console/data_location.h).

/// Shows the page as the file holds it (control bytes other than tab, line
/// feed and carriage return shown as '?'), waits for one character and
/// clears the screen. A page that cannot be opened, is not a plain file or
/// fails while it is read ends the game with "Could not open instruction
/// file" and exit status 1.
void printInstruction(const char* page_name);
