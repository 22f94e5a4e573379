#include "app/game_modes.h"

#include "app/console.h"
#include "app/instructions.h"
#include "app/menus.h"
#include "match/myscore.h"

OnePlayer::OnePlayer() {
  printInstruction("instp1.txt");
  myscore innings;
  innings.show();
}

TwoPlayer::TwoPlayer() : player1_option(0), player2_option(0) {
  printInstruction("instp2.txt");
  console::say_line("Player 1:");
  player1_option = ChooseTeam();
  console::say_line("Player 2:");
  player2_option = ChooseTeam();
}
