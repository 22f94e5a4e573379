// The scoreboard drawn on a cleared screen before every ball.

#include "console/console.h"
#include "console/shown_text.h"
#include "match/myscore.h"

namespace {

constexpr const char* kSlashRule = "//////////////////////////////////////////////////";

}  // namespace

void myscore::draw_scoreboard() const {
  console::clear_screen();
  console::say_line(kSlashRule);
  console::say_line("                   ", console::shown(team.get_t_name()),
                    " Score                     ");
  console::say_line(kSlashRule);
  console::say_line();
  for (int n = 1; n <= kPlayersInTeam; ++n) {
    const int status = team.get_status(n);
    console::say(console::shown(team.get_name(n)), "                          ",
                 SHOW_STATUS(status), "                    ", team.get_run(n));
    if (status != PlayerStatus::YetToBat) {
      console::say("(", team.get_ball(n), ")");
    }
    console::say_line();
  }
  console::say_line("\nExtra ", team.get_extra());
  console::say_line();
  console::say_line("\n\n--------------------------------------------------");
  const int total = team.get_Total();
  console::say_line("Over ", overs_done, ".", balls_in_over, "  Wicket ", wickets,
                    " || total score: ", total);
  // Worked out in 64 bits so that no target can overflow the count.
  const long long still_needed = static_cast<long long>(target) + 1 - total;
  console::say_line(still_needed, " runs more required to win....");
  console::say_line("\nEnter a number between 0 to 6 or 7 to EXIT");
}
