/*
 * Plays each mode inside its constructor, instructions first, so the object is finished with once
 * it exists.
 */
#include "app/game_modes.h"

#include "console/console.h"
#include "console/instructions.h"
#include "match/myscore.h"
#include "roster/team_option.h"

OnePlayer::OnePlayer() {
  printInstruction("instp1.txt");
  myscore innings;
  innings.show();
}

TwoPlayer::TwoPlayer() : player1_option(0), player2_option(0) {
  printInstruction("instp2.txt");
  // The heading is flushed before the choice is read.
  console::say_line("Player 1:");
  player1_option = ChooseTeam();
  console::say_line("Player 2:");
  player2_option = ChooseTeam();
}
