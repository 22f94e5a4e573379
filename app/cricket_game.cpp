/*
 * Runs the opening menus in order, then plays the chosen mode by constructing a local object whose
 * constructor does all the work.
 */
#include "app/cricket_game.h"

#include "app/game_modes.h"
#include "console/instructions.h"
#include "console/menus.h"

int run_cricket() {
  static const char* const kMainMenu[] = {"1. General Instructions :\n", "2. Go to game :"};
  static const char* const kPlayersMenu[] = {"1. One player", "2. Two player"};
  // Answer 1 shows the page and still continues to the players menu.
  if (run_menu(kMainMenu) == 1) {
    printInstruction("inst1.txt");
  }
  if (run_menu("\n\nChoose number of Players", kPlayersMenu) == 1) {
    OnePlayer game;
  } else {
    TwoPlayer game;
  }
  return 0;
}
