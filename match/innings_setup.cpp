// Setting up the one-player innings: the dialogue before the first ball, from
// the skill menu on, and the opponent's simulated innings that sets the
// target.

#include "console/console.h"
#include "console/menus.h"
#include "match/delivery_rules.h"
#include "match/game_random.h"
#include "match/myscore.h"

namespace {

bool is_player_number(int n) { return n >= 1 && n <= kPlayersInTeam; }

int read_overs() {
  int overs = 0;
  for (;;) {
    console::say("\nEnter no of Overs in one Innings: ");
    if (console::read_int(overs)) {
      return overs;
    }
  }
}

}  // namespace

int ChooseLevel() {
  static const char* const kChoices[] = {"1. Amateur", "2. Semi PRO", "3. PRO"};
  const int level = run_menu("Show the skills you have:", kChoices);
  console::clear_screen();
  return level;
}

myscore::myscore()
    : striker(0),
      non_striker(0),
      balls_in_over(0),
      overs_done(0),
      overs_limit(0),
      wickets(0),
      max_wickets(kMaxWickets),
      level(0),
      shot(0),
      delivery(0),
      target(0) {
  level = ChooseLevel();
  team.team_option = ChooseTeam();
  team.management();
  overs_limit = read_overs();
  autoScore();
  choose_openers();
}

myscore::myscore(const teammanagement& side, const InningsStart& start)
    : striker(start.striker),
      non_striker(start.non_striker),
      balls_in_over(0),
      overs_done(start.overs_done),
      overs_limit(start.overs_limit),
      wickets(0),
      max_wickets(kMaxWickets),
      team(side),
      level(start.level),
      shot(0),
      delivery(0),
      target(start.target) {
  team.Set_Status(striker, PlayerStatus::NotOut);
  team.Set_Status(non_striker, PlayerStatus::NotOut);
}

void myscore::choose_openers() {
  for (;;) {
    console::say("\n                       batsman 1:");
    int first = 0;
    int second = 0;
    if (console::read_int(first)) {
      console::say("                       batsman 2:");
      if (console::read_int(second) && is_player_number(first) && is_player_number(second) &&
          first != second) {
        striker = first;
        non_striker = second;
        team.Set_Status(striker, PlayerStatus::NotOut);
        team.Set_Status(non_striker, PlayerStatus::NotOut);
        return;
      }
    }
    console::say("Invalid Entry Try Again!!");
  }
}

void myscore::autoScore() {
  // Counted in 64 bits: six balls an over for any number of overs the
  // player can type.
  const long long balls = static_cast<long long>(overs_limit) * kBallsPerOver;
  long long balls_counted = 0;
  int wickets_fallen = 0;
  target = 0;
  seed_from_clock();
  // The opponent bats on after the tenth wicket and stops at the eleventh.
  while (balls_counted < balls && wickets_fallen <= kMaxWickets) {
    const int batsman = amateur_random();
    const int bowler = amateur_random();
    if (batsman == bowler) {
      ++wickets_fallen;
      ++balls_counted;
    } else if (bowler == 0 && batsman == 6) {
      ++target;  // a no-ball: one run and the ball is bowled again
    } else {
      target += batsman;
      ++balls_counted;
    }
  }
  console::say_line("Your opponent has scored ", target);
  console::say_line("Your chance to take the challenge..");
}
