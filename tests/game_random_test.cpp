// The game's generator: the numbers the computer plays after each second.

#include "match/game_random.h"

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct KnownStart {
  unsigned int seed;
  std::vector<int> first;
};

// Seeds written out with the numbers they give; the large seeds go round
// the negative side of the seeding step.
TEST(GameRandom, KnownSeedsGiveKnownNumbers) {
  for (const KnownStart& known : {
           KnownStart{1U, {1804289383, 846930886, 1681692777}},
           KnownStart{0U, {1804289383, 846930886, 1681692777}},  // 0 counts as 1
           KnownStart{2U, {1505335290, 1738766719, 190686788}},
           KnownStart{12345U, {383100999, 858300821, 357768173}},
           KnownStart{2147483648U, {1336741213, 1210407648, 1447044896}},
           KnownStart{4294967295U, {254925627, 1205188300, 366127624}},
       }) {
    seed_game_random(known.seed);
    for (std::size_t k = 0; k < known.first.size(); ++k) {
      EXPECT_EQ(game_random(), known.first[k]) << "seed " << known.seed << ", draw " << k;
    }
  }
}

TEST(GameRandom, TheTwoThousandthNumberIsKnown) {
  struct Case {
    unsigned int seed;
    int draw_2000;
  };
  for (const Case c : {Case{1U, 1455252833}, Case{12345U, 269962296}, Case{1790000000U, 409265835},
                       Case{2147483653U, 1839142890}}) {
    seed_game_random(c.seed);
    for (int k = 1; k < 2000; ++k) {
      game_random();
    }
    EXPECT_EQ(game_random(), c.draw_2000) << "seed " << c.seed;
  }
}

TEST(GameRandom, ReseedingWithTheSameSecondStartsTheSameSequenceAgain) {
  seed_game_random(1790000042U);
  const int first = game_random();
  const int second = game_random();
  EXPECT_NE(first, second);
  seed_game_random(1790000042U);
  EXPECT_EQ(game_random(), first);
  EXPECT_EQ(game_random(), second);
}

// Where the C library is the GNU one, its rand is the sequence the game
// has always played on Linux: the two must agree number for number.
TEST(GameRandom, MatchesTheGnuCLibrary) {
#if defined(__GLIBC__)
  std::vector<unsigned int> seeds = {0U,          1U,          2U,          12345U,     1790000000U,
                                     2147483647U, 2147483648U, 2147483653U, 4294967295U};
  for (unsigned int s = 1700000000U; s < 1700000000U + 40U; ++s) {
    seeds.push_back(s);
  }
  for (unsigned int seed : seeds) {
    std::srand(seed);
    seed_game_random(seed);
    for (int k = 0; k < 2000; ++k) {
      const int expected = std::rand();
      ASSERT_EQ(game_random(), expected) << "seed " << seed << ", draw " << k;
    }
  }
#else
  GTEST_SKIP() << "the C library here is not the GNU one";
#endif
}

}  // namespace
