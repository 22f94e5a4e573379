#include "match/innings_banners.h"

#include "console/console.h"
#include "match/delivery_rules.h"

namespace {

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
    default:
      return "     Wicket Caught Out\n";
  }
}

}  // namespace

void write_runs_banner(int runs) {
  console::say("\n\n", kBallRule);
  console::say("        Batsmen scored ", runs, " runs\n");
  console::say(kBallRule, "\n");
}

void write_extra_banner(bool wide) {
  console::say("\n\n", kBallRule);
  console::say(wide ? "             Wide Ball             \n"
                    : "             No Ball             \n");
  console::say(kBallRule, "\n");
}

void write_wicket_banner(int kind) {
  console::say("\n\n", kEventRule);
  console::say(wicket_line(kind));
  console::say(kEventRule);
}

void write_over_complete_banner() {
  console::say("\n\n", kEventRule);
  console::say("           Over Complete\n");
  console::say(kEventRule);
}

void write_win_banner() {
  console::say("\n\n************************************************\n");
  console::say("    Congratulations you have won the match   \n");
  console::say("************************************************\n");
}

void write_loss_banner() {
  console::say("\n\n********************************************\n");
  console::say(" You Lost the game.... Better luck next time \n");
  console::say("**********************************************\n");
}
