// A wicket: the batsman and the computer played the same number.

#include "app/console.h"
#include "match/delivery_rules.h"
#include "match/myscore.h"
#include "match/result_banners.h"

namespace {

const char* wicket_line(int kind) {
  switch (kind) {
    case WicketKind::Lbw:
      return "     Wicket LBW \n";
    case WicketKind::RunOut:
      return "     Wicket Run Out \n";
    case WicketKind::BowledOut:
      return "     Wicket Bowled Out\n";
    default:
      return "     Wicket Caught Out\n";
  }
}

}  // namespace

bool myscore::wicket() {
  const int kind = wicket1(shot);
  console::say("\n\n*********************************\n");
  console::say(wicket_line(kind));
  console::say("*********************************\n");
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
  if (balls_in_over == 6) {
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
