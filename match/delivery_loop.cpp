// The innings loop: scoreboard, the batsman's number, the computer's number,
// and the handler for what the ball turned out to be.

#include "console/console.h"
#include "match/delivery_rules.h"
#include "match/game_random.h"
#include "match/myscore.h"
#include "os/innings_result.h"

void myscore::show() {
  for (;;) {
    draw_scoreboard();
    read_delivery();
    if (shot == DeliveryResult::Exit) {
      tell_result();
      return;
    }
    bool goes_on = true;
    switch (outcome(shot, delivery)) {
      case DeliveryResult::Runs:
        goes_on = add_run();
        break;
      case DeliveryResult::Extra:
        goes_on = extra1();
        break;
      default:
        goes_on = wicket();
        break;
    }
    if (!goes_on) {
      tell_result();
      return;
    }
  }
}

// Once the innings is over, its numbers go to whatever hosts the game; the
// banner on the screen has said it already.
void myscore::tell_result() const {
  const os::InningsEnd end = shot == DeliveryResult::Exit ? os::InningsEnd::Left
                             : won()                      ? os::InningsEnd::Won
                                                          : os::InningsEnd::Lost;
  os::tell_innings_result(
      {end, team.get_Total(), wickets, overs_done, balls_in_over, overs_limit, target});
}

// After a scoring ball or an extra the player reads the banner, then goes on.
void myscore::pause_after_banner() const {
  console::say("Enter a character to continue............\n");
  console::pause();
}

// The computer's number is drawn afresh, from a generator seeded with the
// clock, after every number the batsman types, even one that is refused.
void myscore::read_delivery() {
  for (;;) {
    const bool is_number = console::read_int(shot);
    seed_from_clock();
    delivery = comp_input(level);
    if (is_number && shot >= 0 && shot <= DeliveryResult::Exit) {
      return;
    }
  }
}
