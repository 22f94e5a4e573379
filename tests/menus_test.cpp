// Validate and the menus built on it.

#include "console/menus.h"

#include "match/myscore.h"
#include "roster/teammanagement.h"

#include <gtest/gtest.h>

#include "tests/support/game_run.h"

namespace {
using testing_support::InProcessGame;

TEST(Validate, AcceptsOnlyEntriesBeforeTheEndMarker) {
  // 0 ends the list, so the 4 after it is never reached and 0 itself is not a choice. A true
  // result means the menu must ask again.
  const int allowed[] = {1, 2, 3, 0, 4};
  struct Case {
    int choice;
    bool ask_again;
  };
  for (const Case c : {Case{1, false}, Case{3, false}, Case{0, true}, Case{4, true}, Case{-1, true},
                       Case{2147483647, true}}) {
    InProcessGame game("", {});
    bool ask_again = false;
    game.run([&] { ask_again = Validate(allowed, c.choice); });
    EXPECT_EQ(ask_again, c.ask_again) << c.choice;
    EXPECT_EQ(game.output(), c.ask_again ? "Kindly enter a valid input\n" : "") << c.choice;
  }
}

TEST(Validate, AnEmptyListRefusesEverything) {
  const int allowed[] = {0};
  InProcessGame game("", {});
  bool ask_again = false;
  // The choice equals the end marker, yet the marker does not count as an entry.
  game.run([&] { ask_again = Validate(allowed, 0); });
  EXPECT_TRUE(ask_again);
}

constexpr const char* kSkillMenu = "Show the skills you have:\n1. Amateur\n2. Semi PRO\n3. PRO\n";
constexpr const char* kTeamMenu =
    "1. Choose a Pre-Defined team\n2. Make your own team\n3. Modify a team\n";

TEST(ChooseLevel, RefusesFourThenClearsAfterThree) {
  // The refused 4 brings the menu up a second time; 3 is accepted and the screen is cleared.
  InProcessGame game("4\n3\n", {});
  int level = 0;
  game.run([&] { level = ChooseLevel(); });
  EXPECT_EQ(level, 3);
  EXPECT_EQ(game.output(), std::string(kSkillMenu) + "Kindly enter a valid input\n" + kSkillMenu +
                               "\x1b[H\x1b[2J");
}

TEST(ChooseTeam, ReturnsTheChoiceAndLeavesTheMenuOnScreen) {
  // Blank lines and leading spaces are skipped without a refusal, and 2x is read as 2, so the menu
  // is shown once.
  InProcessGame game("  \n\n 2x\n", {});
  int option = 0;
  game.run([&] { option = ChooseTeam(); });
  EXPECT_EQ(option, TeamOption::OwnTeam);
  EXPECT_EQ(game.output(), kTeamMenu);
}

TEST(ChooseTeam, AWordCountsAsARefusedAnswer) {
  // The whole word makes one refusal, not one for each letter, and the 1 on the next line is then
  // read as usual.
  InProcessGame game("two\n1\n", {});
  int option = 0;
  game.run([&] { option = ChooseTeam(); });
  EXPECT_EQ(option, TeamOption::PreDefined);
  EXPECT_EQ(game.output(), std::string(kTeamMenu) + "Kindly enter a valid input\n" + kTeamMenu);
}

}  // namespace
