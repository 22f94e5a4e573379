// The end of an over: six legal balls bowled.

#include <utility>

#include "app/console.h"
#include "match/myscore.h"
#include "match/result_banners.h"

bool myscore::over_complete() {
  console::say("\n\n*********************************\n");
  console::say("           Over Complete\n");
  console::say("*********************************\n");
  ++overs_done;
  balls_in_over = 0;
  // A new bowler bowls from the other end, so the batsmen swap.
  std::swap(striker, non_striker);
  // Only equality ends the innings, so an innings of 0 overs has no limit.
  if (overs_done == overs_limit) {
    write_loss_banner();
    return false;
  }
  return true;
}
