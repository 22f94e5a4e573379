// The team-option menu, the three ways of getting a batting side, and the
// team listing (roster/teammanagement.h).

#include <cstddef>

#include "console/console.h"
#include "console/instructions.h"
#include "console/menus.h"
#include "console/needed_file.h"
#include "console/shown_text.h"
#include "roster/team_file.h"
#include "roster/teammanagement.h"

namespace {

// The predefined teams; each name is also the name of its team file.
constexpr const char* kTeamNames[] = {"India", "Pakistan", "Australia", "SriLanka", "England"};
// The entries must keep the order of kTeamNames, since func1 uses the answer less 1 as the index
// there: answer 3 loads kTeamNames[2], "Australia".
constexpr const char* kTeamMenu[] = {"1. India", "2. Pakistan", "3. Australia", "4. SriLanka",
                                     "5. England"};
constexpr int kTypeCodeCount = 4;

// Players 2 to 10 can be renamed; the first and the eleventh keep their names.
constexpr int kFirstRenamable = 2;
constexpr int kLastRenamable = 10;

constexpr const char* kTeamFileCannotBeRead = "Could not open team file";

}  // namespace

int ChooseTeam() {
  static const char* const kChoices[] = {"1. Choose a Pre-Defined team", "2. Make your own team",
                                         "3. Modify a team"};
  return run_menu(kChoices);
}

void teammanagement::management() {
  switch (team_option) {
    case TeamOption::PreDefined:
      func1();
      break;
    case TeamOption::OwnTeam:
      func2();
      break;
    case TeamOption::ModifyTeam:
      func3();
      break;
    // The constructor leaves team_option at 0, so a call made before a choice is stored changes
    // nothing and lists nothing.
    default:
      break;
  }
}

void teammanagement::func1() {
  const int choice = run_menu(kTeamMenu);
  const char* team = kTeamNames[choice - 1];
  set_team_name(team);
  console::use_needed_file(team, kTeamFileCannotBeRead,
                           [this](const std::string& text) { read_team_file(text, *this); });
  reset_extras();
  printteam();
}

void teammanagement::func2() {
  console::say_line("Enter your team name(Less than 20 characters)");
  // The buffer has 19 + 3 + 1 = 23 bytes, so the cut in set_team_name can see a character that
  // crosses the limit whole. A three-byte character starting after 18 bytes would end at 21, so it
  // is dropped and 18 bytes are kept.
  char team[kTeamNameLength + kCutLookahead + 1] = {};
  const std::size_t team_length = console::read_word(team, sizeof team);
  set_team_name({team, team_length});
  printInstruction("instud.txt");
  console::say_line("Enter the players as specified in the instruction");
  for (int n = 1; n <= kPlayersInTeam; ++n) {
    char name[kPlayerNameLength + kCutLookahead + 1] = {};
    const std::size_t length = console::read_name_line(name, sizeof name);
    // The name is read in a statement of its own, which fixes the order of the questions: name
    // first, then type code.
    set_player(n, {name, length}, read_choice(kTypeCodeCount));
    // set_player writes only the name and type code, so the runs, balls and status of an earlier
    // side would otherwise stay.
    reset_player_scores(n);
  }
  reset_extras();
  printteam();
}

void teammanagement::func3() {
  func1();
  for (;;) {
    console::say_line("Enter the player number you want to modify(0 to finish modifying)");
    // Starting at -1 means a failed read that leaves n untouched is refused as out of range and
    // not taken for the 0 that finishes.
    int n = -1;
    if (console::read_int(n) && n == 0) {
      return;
    }
    if (n < kFirstRenamable || n > kLastRenamable) {
      console::say_line("Invalid Input");
      continue;
    }
    console::say_line("Enter the players name");
    char name[kPlayerNameLength + kCutLookahead + 1] = {};
    const std::size_t length = console::read_name_line(name, sizeof name);
    // Only the name changes; the type code that func1 loaded stays with the player's number.
    rename_player(n, {name, length});
    console::clear_screen();
    printteam();
  }
}

void teammanagement::printteam() const {
  console::say_line("Your team ", console::shown(t_name), " :");
  for (int n = 1; n <= kPlayersInTeam; ++n) {
    console::say(n, ". ", console::shown(get_name(n)), "\n");
  }
}
