// A wicket: the batsman and the computer played the same number.

#include "console/console.h"
#include "match/delivery_rules.h"
#include "match/innings_banners.h"
#include "match/myscore.h"

bool myscore::wicket() {
  const int kind = wicket1(shot);
  write_wicket_banner(kind);
  ++wickets;
  ++balls_in_over;
  team.Set_Ball(striker);
  // All out: the innings is over before anyone else walks in.
  if (wickets >= max_wickets) {
    write_loss_banner();
    return false;
  }
  const int new_batsman = read_new_batsman();
  // The dismissed batsman's out mark comes first, so whoever walks in is
  // Not Out even if he was named before.
  team.Set_Out(striker, kind + 2, new_batsman);
  striker = new_batsman;
  if (balls_in_over == kBallsPerOver) {
    return over_complete();
  }
  return true;
}

int myscore::read_new_batsman() {
  for (;;) {
    console::say("\nNew Batsmans no: ");
    int n = 0;
    if (console::read_int(n) && n >= 1 && n <= kPlayersInTeam) {
      return n;
    }
  }
}
