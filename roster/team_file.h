#pragma once
// Reading the five predefined team files. Each holds eleven lines in batting
// order: a type code, then the player's name up to the end of the line.
// In team_file.cpp; tested in tests/team_file_test.cpp.

#include <iosfwd>
#include <string>

#include "roster/teammanagement.h"

/// Fills players 1 to 11 of the roster from an open team file. A line ending
/// in carriage return and line feed reads like one ending in a line feed; a
/// name longer than 28 bytes is cut on a whole character and the rest of its
/// line dropped.
/// Entries the file lacks get an empty name and type code 0, and an entry
/// that does not begin with a number gets type code 0 and the line as name.
void read_team_file(std::istream& file, teammanagement& team);

/// The same, from a team file's whole text, read in place.
void read_team_file(const std::string& text, teammanagement& team);
