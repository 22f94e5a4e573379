#pragma once
// The rules of a single ball: the computer's number at each skill level, what
// a pair of numbers means, which kind of wicket falls and what a shot is
// worth. Every draw is one call of game_random(); the callers seed it.
// In delivery_rules.cpp; tested in tests/delivery_rules_test.cpp.

// ---- Names the game's rules fix -------------------------------------------

/// What a ball turned out to be.
namespace DeliveryResult {
enum : int { Runs = 2, Extra = 3, Wicket = 4, Exit = 7 };
}

/// The skill levels: how the computer draws its number at each (comp_input)
/// and what a shot is worth (run_nonpro at 1 and 2, run_pro at 3).
namespace SkillLevel {
enum : int { Amateur = 1, SemiPro = 2, Pro = 3 };
}

/// How the batsman was out; his status becomes the kind plus 2.
namespace WicketKind {
enum : int { Lbw = 0, RunOut = 1, BowledOut = 2, CaughtOut = 3 };
}

/// The distance between two numbers.
int absolute(int a, int b);

/// Level 1: every number 0 to 6 equally likely.
int amateur_random();

/// Levels 2 and 3: one draw, weighted towards the big numbers.
int semi_pro_random();

/// The computer's number for the skill level.
int comp_input(int level);

/// 0 against 0 is a wide and 6 against 0 a no-ball (both Extra), equal
/// numbers are a Wicket, anything else is Runs.
int outcome(int shot, int delivery);

/// The kind of wicket, from the batsman's number.
int wicket1(int shot);

/// Runs at levels 1 and 2: the batsman's number.
int run_nonpro(int shot);

/// Runs at level 3: a big shot (4 to 6) one away from the computer's number
/// is stopped and scores nothing.
int run_pro(int shot, int delivery);

// ---- The project's own names ----------------------------------------------

/// The weighting of semi_pro_random for a draw already reduced to 0..99.
int semi_pro_band(int remainder);
