/*
 * Settles each ball from plain numbers and keeps no state of its own; only the draws advance the
 * shared generator, so every other function gives the same answer for the same arguments.
 */
#include "match/delivery_rules.h"

#include "match/game_random.h"

int absolute(int a, int b) { return a > b ? a - b : b - a; }

int amateur_random() { return game_random() % 7; }

int semi_pro_band(int remainder) {
  // Upper bounds (inclusive) of the bands for 0, 1, ... 6, in ascending order.
  static const int kBandTops[] = {7, 17, 27, 39, 54, 76, 99};
  int number = 0;
  // Stops at the first top not below the remainder: 54 gives 4, 55 gives 5. The limit of 6 keeps
  // the index inside the table.
  while (number < 6 && remainder > kBandTops[number]) {
    ++number;
  }
  return number;
}

int semi_pro_random() { return semi_pro_band(game_random() % 100); }

int comp_input(int level) {
  return level == SkillLevel::Amateur ? amateur_random() : semi_pro_random();
}

int outcome(int shot, int delivery) {
  // Tested before equality, or 0 against 0 would count as a wicket.
  if (delivery == 0 && (shot == 0 || shot == 6)) {
    return DeliveryResult::Extra;
  }
  if (shot == delivery) {
    return DeliveryResult::Wicket;
  }
  return DeliveryResult::Runs;
}

int wicket1(int shot) {
  switch (shot) {
    case 1:
    case 2:
      return WicketKind::Lbw;
    case 3:
      return WicketKind::RunOut;
    case 4:
      return WicketKind::BowledOut;
    default:
      return WicketKind::CaughtOut;
  }
}

int run_nonpro(int shot) { return shot; }

int run_pro(int shot, int delivery) {
  // 5 against 4 scores 0, but 3 against 4 still scores 3.
  if (absolute(shot, delivery) == 1 && shot > 3) {
    return 0;
  }
  return shot;
}
