// The scripted clock: how a .clock file or a fuzz input's clock line is
// read, and the seconds the game's clock then gives.

#include "tests/support/clock_script.h"

#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/delivery_rules.h"
#include "match/game_random.h"

namespace {
using testing_support::parse_clock_script;
using testing_support::read_clock_script;

using Seconds = std::vector<std::time_t>;

TEST(ClockScript, ReadsSecondsLevelNumbersAndComments) {
  struct Case {
    const char* script;
    Seconds seconds;
  };
  // The last two scripts show where reading stops and wraps. In "5 #x 9 1:3\n3" the comment
  // swallows 9 and 1:3 up to the line feed, leaving 5 and 3; 4294967297 is 2^32 + 1 and becomes 1,
  // while 4294967295 still fits.
  const Case cases[] = {
      {"", {}},
      {"12 0 7", {12, 0, 7}},
      {"  12\n\t0\r\n7\n", {12, 0, 7}},
      // The first seconds after which level 1 plays 3, level 2 plays 6 and
      // level 3 plays 0.
      {"1:3 2:6 3:0", {15, 1, 4}},
      {"# opponent: 6 in two overs\n6\n1:1 1:2", {6, 1, 9}},
      {"5 #x 9 1:3\n3", {5, 3}},
      // A second wraps at 2^32, as it does when it seeds the generator.
      {"4294967297 4294967295", {1, 4294967295}},
  };
  for (const Case& c : cases) {
    const testing_support::ClockScript read = read_clock_script(c.script);
    EXPECT_EQ(read.seconds, c.seconds) << c.script;
    EXPECT_TRUE(read.unreadable.empty()) << c.script;
  }
}

TEST(ClockScript, ALevelNumberIsTheFirstSecondThatPlaysIt) {
  for (const char* token : {"1:3", "2:6", "3:0", "3:5"}) {
    // at(0) throws if the token gave no second, so the test fails there without reading past an
    // empty vector.
    const std::time_t second = read_clock_script(token).seconds.at(0);
    const int level = token[0] - '0';
    const int number = token[2] - '0';
    // Each draw is taken right after seeding, because a further draw from the same seed could give
    // another number.
    seed_game_random(static_cast<unsigned int>(second));
    EXPECT_EQ(comp_input(level), number) << token;
    // The search starts at second 1. For "1:3", which gives 15, seconds 1 to 14 must all play
    // something else; for "2:6", which gives 1, the loop has nothing to check.
    for (std::time_t earlier = 1; earlier < second; ++earlier) {
      seed_game_random(static_cast<unsigned int>(earlier));
      EXPECT_NE(comp_input(level), number) << token << " at " << earlier;
    }
  }
}

TEST(ClockScript, KeepsEveryOtherTokenAsUnreadable) {
  for (const char* token : {"1:7", "4:1", "0:1", "1:33", "11:3", "1:", ":3", "1-3", "x", "-5", "+5",
                            "12a", "1.5", "5#x"}) {
    // The readable 8 and 9 on either side show that a bad token neither stops the reading nor
    // costs its neighbours. In "5#x" the # is inside a token and so starts no comment.
    const testing_support::ClockScript read = read_clock_script(std::string("8 ") + token + " 9");
    EXPECT_EQ(read.seconds, (Seconds{8, 9})) << token;
    EXPECT_EQ(read.unreadable, std::vector<std::string>{token});
    EXPECT_THROW(parse_clock_script(token), std::invalid_argument) << token;
  }
}

TEST(ClockScript, AWhollyReadableScriptParses) {
  EXPECT_EQ(parse_clock_script("# no overs\n100\n3:6"), (Seconds{100, 1}));
}

TEST(ScriptedClock, GivesTheSecondsInTurnThenRepeatsTheLast) {
  testing_support::use_scripted_clock({5, 6});
  EXPECT_EQ(game_seconds(), 5);
  EXPECT_EQ(game_seconds(), 6);
  EXPECT_EQ(game_seconds(), 6);
  EXPECT_EQ(testing_support::scripted_clock_reads(), 3);
  // A new script also restarts the count of reads, which is 2 below and not 5; an empty script
  // gives second 1 each time.
  testing_support::use_scripted_clock({});
  EXPECT_EQ(game_seconds(), 1);
  EXPECT_EQ(game_seconds(), 1);
  EXPECT_EQ(testing_support::scripted_clock_reads(), 2);
  testing_support::use_real_clock();
  // The second may change between calls, so the game's reading is held between two readings of the
  // real clock and not compared for equality.
  const std::time_t before = std::time(nullptr);
  const std::time_t now = game_seconds();
  EXPECT_GE(now, before);
  EXPECT_LE(now, std::time(nullptr));
}

}  // namespace
