// The rules of one ball, as tables written out from the rules of the game.

#include "match/delivery_rules.h"

#include <ctime>

#include <gtest/gtest.h>

#include "match/game_random.h"
#include "tests/support/game_run.h"

namespace {

constexpr int R = DeliveryResult::Runs;
constexpr int E = DeliveryResult::Extra;
constexpr int W = DeliveryResult::Wicket;

TEST(Outcome, ClassesEveryPair) {
  // Row: the batsman's number; column: the computer's number. The computer's
  // 0 against 0 is a wide and against 6 a no-ball; equal numbers are out.
  const int expected[7][7] = {
      //  0  1  2  3  4  5  6
      {E, R, R, R, R, R, R},  // 0
      {R, W, R, R, R, R, R},  // 1
      {R, R, W, R, R, R, R},  // 2
      {R, R, R, W, R, R, R},  // 3
      {R, R, R, R, W, R, R},  // 4
      {R, R, R, R, R, W, R},  // 5
      {E, R, R, R, R, R, W},  // 6
  };
  for (int shot = 0; shot <= 6; ++shot) {
    for (int delivery = 0; delivery <= 6; ++delivery) {
      EXPECT_EQ(outcome(shot, delivery), expected[shot][delivery])
          << shot << " against " << delivery;
    }
  }
}

TEST(Wicket1, GivesTheKindForEachNumber) {
  // The index is the shot. The entry for 0 does not come up in play, as 0 against 0 is an extra,
  // but the function still answers for it.
  const int expected[] = {WicketKind::CaughtOut, WicketKind::Lbw,       WicketKind::Lbw,
                          WicketKind::RunOut,    WicketKind::BowledOut, WicketKind::CaughtOut,
                          WicketKind::CaughtOut};
  for (int shot = 0; shot <= 6; ++shot) {
    EXPECT_EQ(wicket1(shot), expected[shot]) << shot;
  }
}

TEST(RunPro, StopsOnlyABigShotOneAway) {
  // Row: the batsman's number; column: the computer's number. A 4, 5 or 6
  // one away from the computer's number scores nothing; 0 to 3 always score.
  const int expected[7][7] = {
      // 0  1  2  3  4  5  6
      {0, 0, 0, 0, 0, 0, 0},  // 0
      {1, 1, 1, 1, 1, 1, 1},  // 1
      {2, 2, 2, 2, 2, 2, 2},  // 2
      {3, 3, 3, 3, 3, 3, 3},  // 3
      {4, 4, 4, 0, 4, 0, 4},  // 4
      {5, 5, 5, 5, 0, 5, 0},  // 5
      {6, 6, 6, 6, 6, 0, 6},  // 6
  };
  for (int shot = 0; shot <= 6; ++shot) {
    for (int delivery = 0; delivery <= 6; ++delivery) {
      EXPECT_EQ(run_pro(shot, delivery), expected[shot][delivery])
          << shot << " against " << delivery;
    }
  }
}

TEST(RunNonPro, ScoresTheBatsmansNumber) {
  const int expected[] = {0, 1, 2, 3, 4, 5, 6};
  for (int shot = 0; shot <= 6; ++shot) {
    EXPECT_EQ(run_nonpro(shot), expected[shot]) << shot;
  }
}

TEST(Absolute, IsTheDistanceEitherWay) {
  EXPECT_EQ(absolute(2, 7), 5);
  EXPECT_EQ(absolute(7, 2), 5);
  EXPECT_EQ(absolute(4, 4), 0);
  EXPECT_EQ(absolute(0, 6), 6);
}

TEST(SemiProBand, BandEdgesAreInclusiveUpperBounds) {
  struct Case {
    int remainder;
    int number;
  };
  for (const Case c : {Case{0, 0}, Case{7, 0}, Case{8, 1}, Case{17, 1}, Case{18, 2}, Case{27, 2},
                       Case{28, 3}, Case{39, 3}, Case{40, 4}, Case{54, 4}, Case{55, 5}, Case{76, 5},
                       Case{77, 6}, Case{99, 6}}) {
    EXPECT_EQ(semi_pro_band(c.remainder), c.number) << c.remainder;
  }
  int shares[7] = {};
  for (int remainder = 0; remainder < 100; ++remainder) {
    ++shares[semi_pro_band(remainder)];
  }
  // Each share is the distance between neighbouring upper edges: 17 - 7 gives 10 for the number 1,
  // and 76 - 54 gives 22 for 5. The shares add up to 100.
  const int expected[7] = {8, 10, 10, 12, 15, 22, 23};
  for (int n = 0; n < 7; ++n) {
    EXPECT_EQ(shares[n], expected[n]) << n;
  }
}

// Seeds the generator the way the game does, from a clock giving `second`.
void seed_at(std::time_t second) {
  testing_support::InProcessGame clock_only("", {second});
  seed_from_clock();
}

TEST(ComputerNumber, IsTheFirstDrawAfterSeeding) {
  // The first draw after seeding at each second, worked by hand: level 1
  // takes it modulo 7; levels 2 and 3 take it modulo 100, then the band.
  struct Case {
    std::time_t second;
    int level;
    int number;
  };
  for (const Case c : {
           Case{1, SkillLevel::Amateur, 1},   // 1804289383 % 7 = 1
           Case{1, SkillLevel::SemiPro, 6},   // 1804289383 % 100 = 83
           Case{1, SkillLevel::Pro, 6},       // 1804289383 % 100 = 83
           Case{3, SkillLevel::Amateur, 4},   // 1205554746 % 7 = 4
           Case{3, SkillLevel::Pro, 4},       // 1205554746 % 100 = 46
           Case{4, SkillLevel::Amateur, 0},   // 1968078301 % 7 = 0
           Case{4, SkillLevel::SemiPro, 0},   // 1968078301 % 100 = 1
           Case{4, SkillLevel::Pro, 0},       // 1968078301 % 100 = 1
           Case{7, SkillLevel::Amateur, 5},   // 1045618677 % 7 = 5
           Case{9, SkillLevel::Amateur, 2},   // 444454915 % 7 = 2
           Case{9, SkillLevel::SemiPro, 1},   // 444454915 % 100 = 15
           Case{10, SkillLevel::Amateur, 6},  // 1215069295 % 7 = 6
           Case{11, SkillLevel::SemiPro, 2},  // 1989311423 % 100 = 23
           Case{12, SkillLevel::SemiPro, 5},  // 1687063760 % 100 = 60
           Case{12, SkillLevel::Pro, 5},      // 1687063760 % 100 = 60
           Case{77, SkillLevel::Amateur, 0},  // 164215730 % 7 = 0
           Case{77, SkillLevel::SemiPro, 3},  // 164215730 % 100 = 30
       }) {
    seed_at(c.second);
    EXPECT_EQ(comp_input(c.level), c.number) << "second " << c.second << " level " << c.level;
  }
}

TEST(ComputerNumber, EachCallTakesExactlyOneDraw) {
  // After seeding at second 1 the draws are 1804289383, 846930886,
  // 1681692777, 1714636915: 1804289383 % 7 = 1, 846930886 % 100 = 86,
  // 1681692777 % 7 = 2, 1714636915 % 100 = 15.
  seed_at(1);
  EXPECT_EQ(amateur_random(), 1);
  EXPECT_EQ(semi_pro_random(), 6);
  EXPECT_EQ(comp_input(SkillLevel::Amateur), 2);
  EXPECT_EQ(comp_input(SkillLevel::Pro), 1);
}

}  // namespace
