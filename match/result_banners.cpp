/*
 * Writes the closing win and loss banners to the console, each as three separate say calls: upper
 * rule, message, lower rule.
 */
#include "match/result_banners.h"

#include "app/console.h"

void write_win_banner() {
  console::say("\n\n************************************************\n");
  console::say("    Congratulations you have won the match   \n");
  console::say("************************************************\n");
}

void write_loss_banner() {
  console::say("\n\n********************************************\n");
  console::say(" You Lost the game.... Better luck next time \n");
  console::say("**********************************************\n");
}
