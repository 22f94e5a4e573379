// The scoreboard drawn on a cleared screen before every ball.

#include "console/console.h"
#include "console/line_buffer.h"
#include "console/shown_text.h"
#include "match/myscore.h"

namespace {

constexpr const char* kSlashRule = "//////////////////////////////////////////////////";

}  // namespace

void myscore::draw_scoreboard() const {
  console::clear_screen();
  console::LineBuffer board;
  board.say_line(kSlashRule);
  board.say_line("                   ", console::shown(team.get_t_name()),
                 " Score                     ");
  board.say_line(kSlashRule);
  board.say_line();
  // Players are numbered from 1, so the last one is kPlayersInTeam itself.
  for (int n = 1; n <= kPlayersInTeam; ++n) {
    const int status = team.get_status(n);
    board.say(console::shown(team.get_name(n)), "                          ", status_text(status),
              "                    ", team.get_run(n));
    // The openers are marked Not Out during set-up, so their ball counts show from the first board
    // on.
    if (status != PlayerStatus::YetToBat) {
      board.say("(", team.get_ball(n), ")");
    }
    board.say_line();
  }
  board.say_line("\nExtra ", team.get_extra());
  board.say_line();
  board.say_line("\n\n--------------------------------------------------");
  const int total = team.get_Total();
  // The balls shown run from 0 to 5, because the sixth legal ball makes over_complete reset them
  // before the next board: 20 balls read as 3.2.
  board.say_line("Over ", overs_done, ".", balls_in_over, "  Wicket ", wickets,
                 " || total score: ", total);
  // Worked out in 64 bits so that no target can overflow the count.
  const long long still_needed = static_cast<long long>(target) + 1 - total;
  // The target has to be passed, not equalled: a target of 120 with a total of 118 shows 3.
  board.say_line(still_needed, " runs more required to win....");
  // Input outside 0 to 7 is read again inside read_delivery, so this prompt is not repeated.
  board.say_line("\nEnter a number between 0 to 6 or 7 to EXIT");
}
