#pragma once
// The batting side's roster: the team name, eleven players in batting order
// and the extras the side has been given. Players are named by the number the
// team listing shows, 1 to 11.
// In two files: teammanagement.cpp, the record (the constructor, scoring,
// SHOW_STATUS, status_text and filling the roster), and team_setup.cpp, team
// setup (ChooseTeam, management, func1, func2, func3 and printteam); the reads
// are inline here. Tested in tests/roster_test.cpp and
// tests/team_setup_test.cpp.

#include <string_view>

// ---- The project's own names ----------------------------------------------

constexpr int kPlayersInTeam = 11;
constexpr int kTeamNameLength = 19;
constexpr int kPlayerNameLength = 28;
/// The bytes a reader keeps past a name's capacity, so that the cut sees
/// whether the character at the limit is whole (UTF-8 has at most four).
constexpr int kCutLookahead = 3;
/// The text SHOW_STATUS gives for a status code, with its length, for the
/// scoreboard drawn before every ball.
std::string_view status_text(int status);

// ---- Names the game's rules fix -------------------------------------------

/// A player's batting status; the out codes are the wicket kind plus 2.
namespace PlayerStatus {
enum : int { YetToBat = 0, NotOut = 1, Lbw = 2, RunOut = 3, BowledOut = 4, CaughtOut = 5 };
}

struct PlayerEntry {
  char name[kPlayerNameLength + 1];
  int type_code;
  int runs;
  int status;
  long long balls;  // with no over limit an innings has no bound on its balls
};

/// The text shown on the scoreboard for a status code; "Unknown" for a code
/// outside 0 to 5.
const char* SHOW_STATUS(int status);

/// The three ways of getting a batting side: the roster's team_option.
namespace TeamOption {
enum : int { PreDefined = 1, OwnTeam = 2, ModifyTeam = 3 };
}

/// The team-option menu (team_setup.cpp); leaves it on the screen.
int ChooseTeam();

class teammanagement {
 public:
  // ---- Names the game's rules fix -----------------------------------------
  teammanagement();

  // Scoring (teammanagement.cpp). The reads are inline, here: the
  // scoreboard makes some fifty of them before every ball. A number outside
  // 1 to 11 names no player: reads give 0 or "" and writes do nothing.
  void Set_Status(int n, int status);
  int get_status(int n) const {
    const PlayerEntry* player = entry(n);
    return player != nullptr ? player->status : PlayerStatus::YetToBat;
  }
  const char* get_t_name() const { return t_name; }
  const char* get_name(int n) const {
    const PlayerEntry* player = entry(n);
    return player != nullptr ? player->name : "";
  }
  int get_run(int n) const {
    const PlayerEntry* player = entry(n);
    return player != nullptr ? player->runs : 0;
  }
  void Set_Ball(int n);
  long long get_ball(int n) const {
    const PlayerEntry* player = entry(n);
    return player != nullptr ? player->balls : 0;
  }
  void Set_Extra(int amount);
  int get_extra() const { return extras; }
  /// Adds r runs to player n and returns the team total, those runs included.
  int Add_Run(int n, int r);
  /// All players' runs, whatever their status, plus the extras.
  int get_Total() const {
    int total = extras;
    for (const PlayerEntry& player : players) {
      total += player.runs;
    }
    return total;
  }
  /// Player n gets the dismissal status, then player m comes in Not Out.
  void Set_Out(int n, int status, int m);

  // Team setup (team_setup.cpp).
  /// Sets the team up the way team_option asks and lists it.
  void management();
  /// A predefined team loaded from its team file.
  void func1();
  /// A team typed in by the player.
  void func2();
  /// A predefined team whose player names are then changed.
  void func3();
  /// The numbered team listing.
  void printteam() const;

  int team_option;

  // ---- The project's own names --------------------------------------------
  // Filling the roster (teammanagement.cpp). A name longer than its
  // capacity in bytes is cut on a whole character: a UTF-8 character that
  // would not fit whole is left out, with the rest, so no name ends in part
  // of one. A NUL, which a terminated name cannot hold, is kept as the '?'
  // it shows as, one byte like any other control.
  void set_team_name(std::string_view name);
  void set_player(int n, std::string_view name, int type_code);
  /// Changes only player n's name.
  void rename_player(int n, std::string_view name);
  /// Player n back to Yet to Bat, with no runs and no balls faced.
  void reset_player_scores(int n);
  void reset_extras() { extras = 0; }
  int get_type_code(int n) const;

 private:
  // ---- Names the game's rules fix -----------------------------------------
  char t_name[kTeamNameLength + 1];
  PlayerEntry players[kPlayersInTeam];
  int extras;

  // ---- The project's own names --------------------------------------------
  PlayerEntry* entry(int n);
  const PlayerEntry* entry(int n) const {
    return (n >= 1 && n <= kPlayersInTeam) ? &players[n - 1] : nullptr;
  }
};
