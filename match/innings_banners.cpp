/*
 * Composes each banner in a local LineBuffer and hands it over with a single say_unflushed call.
 * The functions keep nothing between calls and share only the two star rules and the wicket
 * wording.
 */
#include "match/innings_banners.h"

#include "console/line_buffer.h"
#include "match/delivery_rules.h"

namespace {

// One asterisk longer than kEventRule, so swapping the two changes what the player sees.
constexpr const char* kBallRule = "**********************************\n";
constexpr const char* kEventRule = "*********************************\n";

const char* wicket_line(int kind) {
  switch (kind) {
    case WicketKind::Lbw:
      return "     Wicket LBW \n";
    case WicketKind::RunOut:
      return "     Wicket Run Out \n";
    case WicketKind::BowledOut:
      return "     Wicket Bowled Out\n";
    // Takes CaughtOut and any value outside WicketKind, so a line is returned for every int.
    default:
      return "     Wicket Caught Out\n";
  }
}

}  // namespace

// Each banner goes to the stream in one piece; the pause or the read that
// follows flushes it.
void write_runs_banner(int runs) {
  console::LineBuffer banner;
  banner.say_unflushed("\n\n", kBallRule, "        Batsmen scored ", runs, " runs\n", kBallRule,
                       "\n");
}

void write_extra_banner(bool wide) {
  console::LineBuffer banner;
  // extra1 passes shot == 0 here, so a 6 against 0 prints the no-ball line.
  banner.say_unflushed(
      "\n\n", kBallRule,
      wide ? "             Wide Ball             \n" : "             No Ball             \n",
      kBallRule, "\n");
}

void write_wicket_banner(int kind) {
  console::LineBuffer banner;
  banner.say_unflushed("\n\n", kEventRule, wicket_line(kind), kEventRule);
}

void write_over_complete_banner() {
  console::LineBuffer banner;
  banner.say_unflushed("\n\n", kEventRule, "           Over Complete\n", kEventRule);
}

void write_win_banner() {
  console::LineBuffer banner;
  // Longer than either shared rule, so the stars are spelled out here.
  banner.say_unflushed("\n\n************************************************\n",
                       "    Congratulations you have won the match   \n",
                       "************************************************\n");
}

void write_loss_banner() {
  console::LineBuffer banner;
  // The upper and lower rules differ in length, so one constant cannot serve both.
  banner.say_unflushed("\n\n********************************************\n",
                       " You Lost the game.... Better luck next time \n",
                       "**********************************************\n");
}
