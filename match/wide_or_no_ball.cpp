// A wide (0 against 0) or a no-ball (6 against 0): one extra, and the ball
// does not count towards the over.

#include "match/innings_banners.h"
#include "match/myscore.h"

bool myscore::extra1() {
  write_extra_banner(shot == 0);
  pause_after_banner();
  team.Set_Extra(1);
  if (won()) {
    write_win_banner();
    return false;
  }
  return true;
}
