#pragma once
// How hard the computer bowls and how runs are scored, and the menu that asks.
// In skill_level.cpp; tested in tests/menus_test.cpp.

// ---- Names the game's rules fix -------------------------------------------

/// The three skill levels.
namespace SkillLevel {
enum : int { Amateur = 1, SemiPro = 2, Pro = 3 };
}

/// The skill menu; clears the screen after a valid choice.
int ChooseLevel();
