// The rules of one ball, as tables.

#include "match/delivery_rules.h"

#include <gtest/gtest.h>

#include "match/game_random.h"
#include "match/skill_level.h"

namespace {

TEST(Outcome, ClassesEveryPair) {
  for (int shot = 0; shot <= 6; ++shot) {
    for (int delivery = 0; delivery <= 6; ++delivery) {
      int expected = DeliveryResult::Runs;
      // The extra has to be tested before equality, because 0 against 0 fits both and counts as a
      // wide, not a wicket.
      if (delivery == 0 && (shot == 0 || shot == 6)) {
        expected = DeliveryResult::Extra;
      } else if (shot == delivery) {
        expected = DeliveryResult::Wicket;
      }
      EXPECT_EQ(outcome(shot, delivery), expected) << shot << " against " << delivery;
    }
  }
  // The named cases, spelled out.
  EXPECT_EQ(outcome(0, 0), DeliveryResult::Extra);
  EXPECT_EQ(outcome(6, 0), DeliveryResult::Extra);
  EXPECT_EQ(outcome(1, 1), DeliveryResult::Wicket);
  EXPECT_EQ(outcome(6, 6), DeliveryResult::Wicket);
  EXPECT_EQ(outcome(0, 4), DeliveryResult::Runs);
  EXPECT_EQ(outcome(3, 0), DeliveryResult::Runs);
  EXPECT_EQ(outcome(5, 0), DeliveryResult::Runs);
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

TEST(RunRules, NonProScoresTheShotAndProStopsNearBigShots) {
  struct Case {
    int shot;
    int delivery;
    int pro_runs;
  };
  // On Pro a shot of 4 or more scores nothing when the computer's number is exactly one away. 3
  // against 4 is as near but too small a shot to be stopped, and 5 against 3 is two away, so both
  // score.
  for (const Case c : {Case{4, 3, 0}, Case{4, 5, 0}, Case{5, 4, 0}, Case{5, 6, 0}, Case{6, 5, 0},
                       Case{3, 4, 3}, Case{3, 2, 3}, Case{5, 3, 5}, Case{6, 4, 6}, Case{4, 0, 4},
                       Case{0, 1, 0}, Case{1, 2, 1}, Case{2, 1, 2}}) {
    EXPECT_EQ(run_pro(c.shot, c.delivery), c.pro_runs) << c.shot << " against " << c.delivery;
  }
  for (int shot = 0; shot <= 6; ++shot) {
    EXPECT_EQ(run_nonpro(shot), shot);
  }
  EXPECT_EQ(absolute(2, 7), 5);
  EXPECT_EQ(absolute(7, 2), 5);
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

TEST(ComputerNumber, EachCallTakesExactlyOneDrawFromTheGenerator) {
  for (unsigned int seed : {1U, 77U, 123456U}) {
    // Two draws are noted first, and seeding again with the same number replays them for the
    // functions under test.
    seed_game_random(seed);
    const int first = game_random();
    const int second = game_random();
    seed_game_random(seed);
    EXPECT_EQ(amateur_random(), first % 7);
    // This has to match the second draw. Had the amateur call before it taken no draw or two, the
    // generator would stand at another place and the numbers could differ.
    EXPECT_EQ(semi_pro_random(), semi_pro_band(second % 100));
    seed_game_random(seed);
    EXPECT_EQ(comp_input(SkillLevel::Amateur), first % 7);
    EXPECT_EQ(comp_input(SkillLevel::SemiPro), semi_pro_band(second % 100));
    seed_game_random(seed);
    // Pro uses the same bands as SemiPro. It is checked against the first draw because the
    // generator has just been seeded again.
    EXPECT_EQ(comp_input(SkillLevel::Pro), semi_pro_band(first % 100));
  }
}

}  // namespace
