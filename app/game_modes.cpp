/*
 * Takes the player through two menus, then plays the chosen mode inside a local object's
 * constructor, so run_cricket reaches its return only after the mode is over.
 */
#include "app/game_modes.h"

#include "console/console.h"
#include "console/instructions.h"
#include "console/menus.h"
#include "match/myscore.h"

int run_cricket() {
  static const char* const kMainMenu[] = {"1. General Instructions :\n", "2. Go to game :"};
  static const char* const kPlayersMenu[] = {"1. One player", "2. Two player"};
  if (run_menu(kMainMenu) == 1) {
    printInstruction("inst1.txt");
  }
  // The menu repeats until it gets 1 or 2, so the else branch means 2.
  if (run_menu("\n\nChoose number of Players", kPlayersMenu) == 1) {
    OnePlayer game;
  } else {
    TwoPlayer game;
  }
  return 0;
}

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
