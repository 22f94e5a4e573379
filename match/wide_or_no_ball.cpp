// A wide (0 against 0) or a no-ball (6 against 0): one extra, and the ball
// does not count towards the over.

#include "app/console.h"
#include "match/myscore.h"
#include "match/result_banners.h"

bool myscore::extra1() {
  console::say("\n\n**********************************\n");
  if (shot == 0) {
    console::say("             Wide Ball             \n");
  } else {
    console::say("             No Ball             \n");
  }
  console::say("**********************************\n\n");
  pause_after_banner();
  team.Set_Extra(1);
  if (won()) {
    write_win_banner();
    return false;
  }
  return true;
}
