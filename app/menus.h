#pragma once
// Numbered menus: every menu writes its lines, reads one number and asks
// again until the number is one of its choices.

/// What the player wants done about the batting side.
namespace TeamOption {
enum : int { PreDefined = 1, OwnTeam = 2, ModifyTeam = 3 };
}

/// How hard the computer bowls and how runs are scored.
namespace SkillLevel {
enum : int { Amateur = 1, SemiPro = 2, Pro = 3 };
}

/// `allowed` is a list of valid choices closed by a 0 (never a choice).
/// Returns false when `choice` is in the list; otherwise writes
/// "Kindly enter a valid input" and returns true: the menu must ask again.
bool Validate(const int* allowed, int choice);

/// Writes the menu lines, reads a number and returns it once it is one of
/// 1 to choice_count; a refused number brings the message and the whole menu
/// again.
int run_menu(const char* const* lines, int line_count, int choice_count);

/// Reads a number until it is one of 1 to choice_count, with the refusal
/// message between tries and no menu lines.
int read_choice(int choice_count);

/// The skill menu; clears the screen after a valid choice.
int ChooseLevel();

/// The team-option menu; leaves it on the screen.
int ChooseTeam();
