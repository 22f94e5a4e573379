#pragma once
// The innings the player bats: who is at the crease, the over and wicket
// counts, the batting side's roster and the target to beat. Its code is in
// seven files, one for each part of the innings:
//   innings_setup.cpp     ChooseLevel, the constructors, autoScore and
//                         choose_openers
//   delivery_loop.cpp     show, read_delivery, pause_after_banner, tell_result
//   scoreboard.cpp        draw_scoreboard
//   scoring_delivery.cpp  add_run
//   wide_or_no_ball.cpp   extra1
//   wicket_fall.cpp       wicket and read_new_batsman
//   over_end.cpp          over_complete
// and the banners they write in innings_banners.h. Tested in
// tests/innings_setup_test.cpp, tests/delivery_loop_test.cpp and
// tests/innings_writes_test.cpp.

#include "roster/teammanagement.h"

// ---- The project's own names ----------------------------------------------

/// Legal balls in an over; wides and no-balls are bowled again.
constexpr int kBallsPerOver = 6;

/// Ten wickets end the player's innings.
constexpr int kMaxWickets = 10;

/// Where an innings starts when it is set up without the dialogue.
struct InningsStart {
  int striker;
  int non_striker;
  int overs_limit;
  int level;
  int target;
  /// Overs already bowled when the innings starts.
  long long overs_done;
};

// ---- Names the game's rules fix -------------------------------------------

/// The skill menu, the set-up's first question: returns the SkillLevel
/// (match/delivery_rules.h) and clears the screen after a valid choice.
int ChooseLevel();

class myscore {
 public:
  // ---- Names the game's rules fix -----------------------------------------
  /// The set-up dialogue of the one-player game: skill, team, overs, the
  /// opponent's target and the opening pair.
  myscore();

  /// Plays the innings ball by ball until it is won, lost or left with 7.
  void show();

  /// The opponent's quick simulated innings; its score becomes the target.
  void autoScore();

  // Each ball's handler: true while the innings goes on, false once the
  // win or loss banner has been written.
  bool add_run();
  bool extra1();
  bool wicket();
  bool over_complete();

  // ---- The project's own names --------------------------------------------
  /// An innings ready to play from a given roster and start, with the two
  /// openers marked Not Out and no dialogue.
  myscore(const teammanagement& side, const InningsStart& start);

  const teammanagement& get_roster() const { return team; }
  int get_target() const { return target; }
  int get_striker() const { return striker; }
  int get_non_striker() const { return non_striker; }

 private:
  // ---- The project's own names --------------------------------------------
  void draw_scoreboard() const;
  void read_delivery();
  void choose_openers();
  int read_new_batsman();
  void pause_after_banner() const;
  void tell_result() const;
  bool won() const { return team.get_Total() > target; }

  // ---- Names the game's rules fix -----------------------------------------
  int striker;
  int non_striker;
  int balls_in_over;
  long long overs_done;
  int overs_limit;  // an innings of 0 overs or fewer has no over limit
  int wickets;
  int max_wickets;
  teammanagement team;
  int level;
  int shot;
  int delivery;
  int target;
};
