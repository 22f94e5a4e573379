#pragma once
// The program from the main menu on: the main and players menus, then the
// two game modes, each of whose constructors is the whole mode.
// In game_modes.cpp; tested through the golden transcripts.

#include "roster/teammanagement.h"

// ---- The project's own names ----------------------------------------------

/// The whole program from the main menu to the end of the chosen mode;
/// returns the exit status.
int run_cricket();

// ---- Names the game's rules fix -------------------------------------------

/// One innings chased against the computer's target.
class OnePlayer {
 public:
  OnePlayer();
};

/// Each of two players chooses a team option, and the mode ends.
class TwoPlayer : public teammanagement {
 public:
  TwoPlayer();

  int player1_option;
  int player2_option;
};
