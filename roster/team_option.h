#pragma once
// What the player wants done about the batting side, and the menu that asks.
// In team_option.cpp; tested in tests/menus_test.cpp.

// ---- Names the game's rules fix -------------------------------------------

/// The three ways of getting a batting side.
namespace TeamOption {
enum : int { PreDefined = 1, OwnTeam = 2, ModifyTeam = 3 };
}

/// The team-option menu; leaves it on the screen.
int ChooseTeam();
