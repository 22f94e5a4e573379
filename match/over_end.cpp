// The end of an over: six legal balls bowled.

#include <utility>

#include "match/innings_banners.h"
#include "match/myscore.h"

bool myscore::over_complete() {
  write_over_complete_banner();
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
