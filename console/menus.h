#pragma once
// Numbered menus: every menu writes its lines, reads one number and asks
// again until the number is one of its choices.
// In menus.cpp; tested in tests/menus_test.cpp.

#include <cstddef>

// ---- Names the game's rules fix -------------------------------------------

/// `allowed` is a list of valid choices closed by a 0 (never a choice).
/// Returns false when `choice` is in the list; otherwise writes
/// "Kindly enter a valid input" and returns true: the menu must ask again.
bool Validate(const int* allowed, int choice);

// ---- The project's own names ----------------------------------------------

/// Writes the heading (if any) and the numbered choice lines, reads a number
/// and returns it once it is one of 1 to the number of choice lines; a
/// refused number brings the message and the whole menu again.
int run_menu(const char* heading, const char* const* choices, std::size_t choice_count);

template <std::size_t N>
int run_menu(const char* const (&choices)[N]) {
  return run_menu(nullptr, choices, N);
}

template <std::size_t N>
int run_menu(const char* heading, const char* const (&choices)[N]) {
  return run_menu(heading, choices, N);
}

/// Reads a number until it is one of 1 to choice_count, with the refusal
/// message between tries and no menu lines.
int read_choice(int choice_count);
