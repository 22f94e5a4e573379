// The roster record: scoring, totals, dismissals and status texts.

#include "roster/teammanagement.h"

#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "tests/support/test_team.h"

namespace {

// An innings with no over limit has no bound on the balls a batsman faces.
static_assert(std::is_same_v<decltype(PlayerEntry::balls), long long>);
// The getter must be as wide as the field, or a long count would be narrowed on its way out.
static_assert(
    std::is_same_v<decltype(std::declval<const teammanagement&>().get_ball(1)), long long>);

// Returns a new roster by value, so no test sees the scores or statuses set by another.
teammanagement set_up_roster() {
  return testing_support::side_of_eleven("Testers", testing_support::numbered_players("Player"));
}

TEST(Roster, StartsEmptyAfterSetup) {
  const teammanagement team = set_up_roster();
  EXPECT_EQ(team.get_Total(), 0);
  EXPECT_EQ(team.get_extra(), 0);
  for (int n = 1; n <= kPlayersInTeam; ++n) {
    EXPECT_EQ(team.get_run(n), 0);
    EXPECT_EQ(team.get_ball(n), 0);
    EXPECT_STREQ(SHOW_STATUS(team.get_status(n)), "");
  }
  EXPECT_STREQ(team.get_name(1), "Player 1");
  EXPECT_STREQ(team.get_name(11), "Player 11");
}

// Add_Run returns the new total of the team, not of the player: 4, then 4 + 2 = 6, then 6 again
// for a ball without runs. The extra makes it 7 and leaves player 3 at 4.
TEST(Roster, TotalsRunsOfEveryPlayerPlusExtras) {
  teammanagement team = set_up_roster();
  EXPECT_EQ(team.Add_Run(3, 4), 4);
  EXPECT_EQ(team.Add_Run(5, 2), 6);
  EXPECT_EQ(team.Add_Run(5, 0), 6);
  EXPECT_EQ(team.get_run(3), 4);
  EXPECT_EQ(team.get_run(5), 2);
  team.Set_Extra(1);
  EXPECT_EQ(team.get_extra(), 1);
  EXPECT_EQ(team.get_Total(), 7);
  EXPECT_EQ(team.get_run(3), 4);
  team.Set_Out(3, PlayerStatus::BowledOut, 6);
  EXPECT_EQ(team.get_Total(), 7) << "an out player's runs still count";
  // Each call counts one more ball for the player, so two calls give 2.
  team.Set_Ball(4);
  team.Set_Ball(4);
  EXPECT_EQ(team.get_ball(4), 2);
}

TEST(Roster, SetOutMarksTheOutPlayerThenTheNewOne) {
  teammanagement team = set_up_roster();
  team.Set_Out(4, 5, 7);
  EXPECT_STREQ(SHOW_STATUS(team.get_status(4)), "Caught Out");
  EXPECT_STREQ(SHOW_STATUS(team.get_status(7)), "Not Out");
  // With the same number as out and new player, the later write wins: code 2 is set first and then
  // replaced by "Not Out". The opposite order would leave "LBW".
  team.Set_Out(4, 2, 4);
  EXPECT_STREQ(SHOW_STATUS(team.get_status(4)), "Not Out");
}

// The index in the array is the status code, so the order of the texts matters; codes on either
// side of the range give "Unknown".
TEST(ShowStatus, GivesTheTextOfEachCode) {
  const char* expected[] = {"", "Not Out", "LBW", "Run Out", "Bowled Out", "Caught Out"};
  for (int code = 0; code <= 5; ++code) {
    EXPECT_STREQ(SHOW_STATUS(code), expected[code]);
  }
  EXPECT_STREQ(SHOW_STATUS(6), "Unknown");
  EXPECT_STREQ(SHOW_STATUS(-1), "Unknown");
}

TEST(Roster, HoldsNamesUpToTheirCapacityAndCutsLongerOnes) {
  teammanagement team = set_up_roster();
  team.set_team_name("ABCDEFGHIJKLMNOPQRS");              // 19
  team.set_player(2, "abcdefghijklmnopqrstuvwxyz12", 3);  // 28
  EXPECT_STREQ(team.get_t_name(), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_STREQ(team.get_name(2), "abcdefghijklmnopqrstuvwxyz12");
  team.set_team_name("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  team.set_player(2, "abcdefghijklmnopqrstuvwxyz123456", 3);
  EXPECT_STREQ(team.get_t_name(), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_STREQ(team.get_name(2), "abcdefghijklmnopqrstuvwxyz12");
  EXPECT_EQ(team.get_type_code(2), 3);
}

// What a name of each kind keeps of itself: its capacity is in bytes, and
// the cut falls before a character that would not fit whole.
struct CutCase {
  const char* label;
  std::string given;
  const char* team_name;  // as kept in the 19 bytes of a team name
  const char* player;     // as kept in the 28 bytes of a player's name
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.label; }

std::string times(int count, const std::string& piece) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += piece;
  }
  return text;
}

class NameCut : public testing::TestWithParam<CutCase> {};

TEST_P(NameCut, FallsOnAWholeCharacter) {
  const CutCase& c = GetParam();
  teammanagement team = set_up_roster();
  team.set_team_name(c.given);
  team.set_player(4, c.given, 2);
  team.rename_player(7, c.given);
  EXPECT_STREQ(team.get_t_name(), c.team_name);
  EXPECT_STREQ(team.get_name(4), c.player);
  EXPECT_STREQ(team.get_name(7), c.player);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameCut,
    testing::Values(
        CutCase{"plain_letters", "abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrs",
                "abcdefghijklmnopqrstuvwxyz01"},
        // Twenty letters of two bytes each: 9 fit in 19 bytes, 14 in 28.
        CutCase{"accented_letters", "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü", "ÄÖÜäöüßÄÖ", "ÄÖÜäöüßÄÖÜäöüß"},
        CutCase{"twenty_a_rings", times(20, "Å"), "ÅÅÅÅÅÅÅÅÅ", "ÅÅÅÅÅÅÅÅÅÅÅÅÅÅ"},
        // Three bytes each: 6 fit in 19 bytes, 9 in 28.
        CutCase{"cjk", "東京読売ジャイアンツ野球部", "東京読売ジャ", "東京読売ジャイアン"},
        // One letter more fills both to the last byte.
        CutCase{"cjk_to_the_last_byte", "A東京読売ジャイアンツ野球部", "A東京読売ジャ",
                "A東京読売ジャイアン"},
        CutCase{"four_byte_characters", times(8, "🏏"), "🏏🏏🏏🏏",
                "🏏🏏🏏🏏🏏🏏🏏"},
        CutCase{"a_short_name_whole", "Zoë Ångström", "Zoë Ångström", "Zoë Ångström"},
        // A byte that begins no character here is cut as the byte it is.
        CutCase{"a_byte_that_is_no_character", std::string(18, 'x') + "\xE2" + std::string(20, 'y'),
                "xxxxxxxxxxxxxxxxxx\xE2", "xxxxxxxxxxxxxxxxxx\xE2yyyyyyyyy"},
        // A NUL, which a terminated name cannot hold, is kept as the '?' it
        // shows as, and counts as one byte of the name.
        CutCase{"a_nul", std::string("Arjun\0Malhotra", 14), "Arjun?Malhotra", "Arjun?Malhotra"},
        CutCase{"a_nul_at_the_cut", std::string(18, 'n') + std::string(1, '\0') + "abcdefghijkl",
                "nnnnnnnnnnnnnnnnnn?", "nnnnnnnnnnnnnnnnnn?abcdefghi"}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.label; });

TEST(Roster, ANumberOutsideTheTeamNamesNoPlayer) {
  teammanagement team = set_up_roster();
  // Players are numbered from 1 to 11, so 0 and 12 are the nearest numbers outside. The setters
  // must change nothing, and the getters still answer: Add_Run with the unchanged total, get_name
  // with an empty text.
  for (int n : {0, 12, -1}) {
    team.Set_Status(n, PlayerStatus::NotOut);
    team.Set_Ball(n);
    EXPECT_EQ(team.Add_Run(n, 6), 0);
    EXPECT_EQ(team.get_status(n), PlayerStatus::YetToBat);
    EXPECT_STREQ(team.get_name(n), "");
  }
  EXPECT_EQ(team.get_Total(), 0);
}

TEST(Roster, AFreshRosterHoldsNoGarbage) {
  // Built without set_up_roster, so these values come from construction alone.
  const teammanagement team;
  EXPECT_EQ(team.get_Total(), 0);
  EXPECT_STREQ(team.get_t_name(), "");
  EXPECT_EQ(team.team_option, 0);
}

}  // namespace
