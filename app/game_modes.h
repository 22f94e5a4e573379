#pragma once
// The two game modes; each constructor is the whole mode.
// In game_modes.cpp; tested through the golden transcripts.

#include "roster/teammanagement.h"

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
