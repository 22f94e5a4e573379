// Team setup seen through the roster it leaves behind; the exact dialogue
// of each way is in the golden transcripts.

#include <string>

#include <gtest/gtest.h>

#include "roster/teammanagement.h"
#include "tests/support/game_run.h"
#include "tests/support/in_directory.h"

namespace {
using testing_support::InDirectory;
using testing_support::InProcessGame;
using testing_support::WorkDir;

struct AfterSetup {
  teammanagement team;
  std::string output;
  int status;
};

AfterSetup set_up(int option, const std::string& input) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  const InDirectory here(dir.path());
  InProcessGame game(input, {});
  AfterSetup result;
  result.team.team_option = option;
  result.status = game.run([&] { result.team.management(); }).status;
  result.output = game.output();
  return result;
}

TEST(Management, AnUnknownOptionDoesNothing) {
  for (int option : {0, 4, -1}) {
    const AfterSetup s = set_up(option, "1\n");
    EXPECT_EQ(s.output, "");
    EXPECT_STREQ(s.team.get_t_name(), "");
  }
}

TEST(Func1, LoadsTheChosenTeamFile) {
  const AfterSetup s = set_up(1, "9\n4\n");
  EXPECT_STREQ(s.team.get_t_name(), "SriLanka");
  EXPECT_STREQ(s.team.get_name(1), " Sri Player 1");
  EXPECT_STREQ(s.team.get_name(11), " Sri Player 11");
  EXPECT_EQ(s.team.get_type_code(2), 2);
  EXPECT_EQ(s.team.get_Total(), 0);
}

TEST(Func2, StoresTypedPlayersWithAcceptedTypeCodes) {
  std::string input = "Owls\nx\n";
  for (int n = 1; n <= 11; ++n) {
    input += "Owl " + std::to_string(n) + "\n" + (n == 3 ? "0\n5\n7\nbat\n" : "") +
             std::to_string((n % 4) + 1) + "\n";
  }
  const AfterSetup s = set_up(2, input);
  EXPECT_STREQ(s.team.get_t_name(), "Owls");
  for (int n = 1; n <= 11; ++n) {
    EXPECT_EQ(s.team.get_name(n), "Owl " + std::to_string(n));
    EXPECT_EQ(s.team.get_type_code(n), (n % 4) + 1);
    EXPECT_EQ(s.team.get_status(n), PlayerStatus::YetToBat);
  }
  EXPECT_EQ(s.team.get_Total(), 0);
}

TEST(Func3, ARenameChangesThatPlayersNameOnly) {
  const AfterSetup plain = set_up(1, "2\n");
  const AfterSetup renamed = set_up(3, "2\n5\nNew Name Here\n0\n");
  for (int n = 1; n <= 11; ++n) {
    if (n == 5) {
      EXPECT_STREQ(renamed.team.get_name(n), "New Name Here");
    } else {
      EXPECT_STREQ(renamed.team.get_name(n), plain.team.get_name(n));
    }
    EXPECT_EQ(renamed.team.get_type_code(n), plain.team.get_type_code(n));
  }
}

TEST(Func3, OnlyTheMiddleOrderCanBeRenamed) {
  const AfterSetup s = set_up(3, "2\n1\n11\n-4\nx\n10\nLast Renamable\n0\n");
  EXPECT_STREQ(s.team.get_name(10), "Last Renamable");
  EXPECT_STREQ(s.team.get_name(1), " Pak Player 1");
  EXPECT_STREQ(s.team.get_name(11), " Pak Player 11");
  const std::string refused = "Invalid Input\n";
  std::size_t count = 0;
  for (auto at = s.output.find(refused); at != std::string::npos;
       at = s.output.find(refused, at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 4U);
}

}  // namespace
