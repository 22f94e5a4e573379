// The opponent's simulated innings, worked by hand from the generator's
// draws after seeding at a given second.

#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/delivery_rules.h"
#include "match/game_random.h"
#include "match/myscore.h"
#include "tests/support/game_run.h"

namespace {
using testing_support::InProcessGame;

int auto_score(int overs, std::time_t second, std::string* output = nullptr) {
  InProcessGame game("", {second});
  myscore innings(teammanagement(), InningsStart{1, 2, overs, 1, -1, 0});
  game.run([&] { innings.autoScore(); });
  if (output != nullptr) {
    *output = game.output();
  }
  EXPECT_EQ(game.clock_reads(), 1) << "seeded once";
  return innings.get_target();
}

// Seeded at second 3, the generator gives these pairs (the batsman's draw,
// then the bowler's), which modulo 7 are:
//   1205554746  483147985   4 5   4 runs              ball 1, total 4
//    844158168  953350440   0 0   wicket              ball 2, total 4
//    612121425  310914940   6 0   no-ball, 1 run      ball 2, total 5
//   1210224072 1856883376   1 5   1 run               ball 3, total 6
//   1922860801  495649264   1 5   1 run               ball 4, total 7
//      8614858  989089924   0 4   no run              ball 5, total 7
//    378651393 1344681739   1 2   1 run               ball 6, total 8
//   2029100602 1816952841   4 4   (a seventh ball: not bowled in one over)
const std::vector<int> kSecond3 = {4, 5, 0, 0, 6, 0, 1, 5, 1, 5, 0, 4, 1, 2, 4, 4};

// Seeded at second 3354541, eleven wickets fall in fourteen pairs:
//   1970074963 1989247508   3 3   wicket 1            ball 1
//    772055835 1860683893   5 5   wicket 2            ball 2
//   2100420565 1829220930   5 5   wicket 3            ball 3
//   1923886258 2020802784   0 0   wicket 4            ball 4
//   1012820717  472603284   6 6   wicket 5            ball 5
//   1087867490 2033763091   3 3   wicket 6            ball 6
//    896134715 1165873303   0 0   wicket 7            ball 7
//    333428811 1824524193   2 2   wicket 8            ball 8
//    194257366  119784982   2 2   wicket 9            ball 9
//   1284253270 1194082841   6 0   no-ball, 1 run      ball 9, total 1
//    998577712  272174195   6 6   wicket 10           ball 10, total 1
//   1018535934  775238983   3 1   3 runs              ball 11, total 4
//   1874249696  391779933   4 6   4 runs              ball 12, total 8
//   1565251273 1295601130   5 5   wicket 11: all over ball 13, total 8
//    896569046  519891000   2 6   (2 runs, never scored)
const std::vector<int> kSecond3354541 = {3, 3, 5, 5, 5, 5, 0, 0, 6, 6, 3, 3, 0, 0, 2,
                                         2, 2, 2, 6, 0, 6, 6, 3, 1, 4, 6, 5, 5, 2, 6};

TEST(AutoScore, TheWorkedDrawsAreTheGamesOwn) {
  struct Case {
    std::time_t second;
    const std::vector<int>* draws;
  };
  for (const Case c : {Case{3, &kSecond3}, Case{3354541, &kSecond3354541}}) {
    InProcessGame clock_only("", {c.second});
    seed_from_clock();
    for (std::size_t i = 0; i < c.draws->size(); ++i) {
      EXPECT_EQ(amateur_random(), (*c.draws)[i]) << "second " << c.second << " draw " << i;
    }
  }
}

TEST(AutoScore, NoOversMeanNoBallsAndATargetOfZero) {
  for (int overs : {0, -1, -2147483647 - 1}) {
    std::string output;
    EXPECT_EQ(auto_score(overs, 5, &output), 0);
    EXPECT_EQ(output, "Your opponent has scored 0\nYour chance to take the challenge..\n");
  }
}

TEST(AutoScore, ZeroAgainstZeroIsAWicketAndSixAgainstZeroIsBowledAgain) {
  // Second 3, one over: the pair of zeros uses up a ball (as a wide it would
  // give a run and the over would reach the 4 4 pair: 9); the no-ball gives
  // one run, not six, and the over still has six balls, the last a single
  // (counted as a ball the over would end a ball early: 7).
  std::string output;
  EXPECT_EQ(auto_score(1, 3, &output), 8);
  EXPECT_EQ(output, "Your opponent has scored 8\nYour chance to take the challenge..\n");
}

TEST(AutoScore, BatsOnAfterTheTenthWicketAndStopsAtTheEleventh) {
  // Second 3354541 with balls to spare: stopping at the tenth wicket would
  // leave 1, batting past the eleventh would add at least the next 2.
  EXPECT_EQ(auto_score(3, 3354541), 8);
  EXPECT_EQ(auto_score(100, 3354541), 8);
}

TEST(AutoScore, TheBiggestOversNumberDoesNotOverflow) {
  // Six balls an over for 2147483647 overs; the eleventh wicket ends it.
  EXPECT_EQ(auto_score(2147483647, 3354541), 8);
}

}  // namespace
