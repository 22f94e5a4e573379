// A ball the batsman scores off (possibly nothing).

#include "match/delivery_rules.h"
#include "match/innings_banners.h"
#include "match/myscore.h"

#include <utility>

bool myscore::add_run() {
  ++balls_in_over;
  team.Set_Ball(striker);
  const int runs = level == SkillLevel::Pro ? run_pro(shot, delivery) : run_nonpro(shot);
  write_runs_banner(runs);
  pause_after_banner();
  team.Add_Run(striker, runs);
  // An odd number of runs run the batsmen to the other end; 5 is a boundary.
  if (runs == 1 || runs == 3) {
    std::swap(striker, non_striker);
  }
  // The win is checked before the over end: the last ball can win the game.
  if (won()) {
    write_win_banner();
    return false;
  }
  if (balls_in_over == kBallsPerOver) {
    return over_complete();
  }
  return true;
}
