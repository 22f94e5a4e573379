// The opponent's simulated innings and the opening pair.

#include <string>

#include <gtest/gtest.h>

#include "match/game_random.h"
#include "match/myscore.h"
#include "tests/support/game_run.h"

namespace {
using testing_support::InProcessGame;

// The opponent's innings as the rules tell it, worked through the raw draws
// of the generator: the batsman's number first, then the bowler's; equal
// numbers are a wicket (even 0 and 0), 6 against 0 is one run and the ball
// bowled again, else the batsman's number in runs.
struct Simulated {
  int target = 0;
  bool had_double_zero = false;
  bool had_no_ball = false;
  int wickets = 0;
};

Simulated simulate(unsigned int seed, long long balls, int last_wicket) {
  Simulated s;
  seed_game_random(seed);
  long long counted = 0;
  while (counted < balls && s.wickets < last_wicket) {
    const int batsman = game_random() % 7;
    const int bowler = game_random() % 7;
    if (batsman == bowler) {
      ++s.wickets;
      ++counted;
      s.had_double_zero = s.had_double_zero || batsman == 0;
    } else if (bowler == 0 && batsman == 6) {
      ++s.target;
      s.had_no_ball = true;
    } else {
      s.target += batsman;
      ++counted;
    }
  }
  return s;
}

int auto_score(int overs, std::time_t second, std::string* output = nullptr) {
  InProcessGame game("", {second});
  myscore innings(teammanagement(), InningsStart{1, 2, overs, 1, -1});
  game.run([&] { innings.autoScore(); });
  if (output != nullptr) {
    *output = game.output();
  }
  EXPECT_EQ(game.clock_reads(), 1) << "seeded once";
  return innings.get_target();
}

TEST(AutoScore, NoOversMeanNoBallsAndATargetOfZero) {
  for (int overs : {0, -1, -2147483647 - 1}) {
    std::string output;
    EXPECT_EQ(auto_score(overs, 5, &output), 0);
    EXPECT_EQ(output, "Your opponent has scored 0\nYour chance to take the challenge..\n");
  }
}

TEST(AutoScore, FollowsTheRulesOfTheSimulatedInnings) {
  // Seeds chosen for what their innings holds, so that each rule is met.
  bool saw_double_zero = false;
  bool saw_no_ball = false;
  for (unsigned int seed = 1; seed <= 200; ++seed) {
    for (int overs : {1, 3, 20}) {
      const Simulated expected = simulate(seed, overs * 6LL, 11);
      EXPECT_EQ(auto_score(overs, seed), expected.target) << "seed " << seed << " overs " << overs;
      saw_double_zero = saw_double_zero || expected.had_double_zero;
      saw_no_ball = saw_no_ball || expected.had_no_ball;
    }
  }
  EXPECT_TRUE(saw_double_zero);
  EXPECT_TRUE(saw_no_ball);
}

TEST(AutoScore, BatsOnAfterTheTenthWicketAndStopsAtTheEleventh) {
  int seeds_that_tell = 0;
  for (unsigned int seed = 1; seed <= 200; ++seed) {
    const Simulated to_eleven = simulate(seed, 1000000, 11);
    const Simulated to_ten = simulate(seed, 1000000, 10);
    if (to_eleven.target == to_ten.target) {
      continue;
    }
    ++seeds_that_tell;
    EXPECT_EQ(auto_score(1000000 / 6, seed), to_eleven.target) << "seed " << seed;
  }
  EXPECT_GT(seeds_that_tell, 0);
}

TEST(AutoScore, TheBiggestOversNumberDoesNotOverflow) {
  const Simulated expected = simulate(9, 2147483647LL * 6, 11);
  EXPECT_EQ(auto_score(2147483647, 9), expected.target);
  EXPECT_GT(expected.target, 0);
}

}  // namespace
