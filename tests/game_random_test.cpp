// The game's generator: the numbers the computer plays after each second.

#include "match/game_random.h"

#include <cstdlib>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Where the C library is the GNU one, its srand and rand are the sequence
// the game has always played on Linux; elsewhere (Windows, the browser)
// they are another generator and only the numbers written out here count.
#if defined(__GLIBC__)
constexpr bool kGnuCLibrary = true;
#else
constexpr bool kGnuCLibrary = false;
#endif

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
  if (!kGnuCLibrary) {
    GTEST_SKIP() << "the C library here is not the GNU one";
  }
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
}

// One seeding and the numbers drawn after it.
struct Seeding {
  unsigned int seed;
  int draws;
};

struct SeedingPattern {
  const char* label;
  std::vector<Seeding> seedings;
};

constexpr unsigned int kSecond = 1790000042U;

// The orders of seeding and drawing a game goes through: the same second
// again after no draw, after a few, after a whole turn of the 31 words and
// more; another second between; 0 and 1, which start alike; seeds whose
// first word is negative.
const SeedingPattern kPatterns[] = {
    {"the same second with nothing drawn between", {{kSecond, 0}, {kSecond, 0}, {kSecond, 5}}},
    {"the same second after one draw", {{kSecond, 1}, {kSecond, 3}}},
    {"the same second after 2, 3 and 4 draws",
     {{kSecond, 2}, {kSecond, 3}, {kSecond, 4}, {kSecond, 3}}},
    {"the same second around a whole turn of the words",
     {{kSecond, 30},
      {kSecond, 3},
      {kSecond, 31},
      {kSecond, 3},
      {kSecond, 32},
      {kSecond, 3},
      {kSecond, 34},
      {kSecond, 3}}},
    {"the same second after many draws",
     {{kSecond, 310}, {kSecond, 2}, {kSecond, 2000}, {kSecond, 2}}},
    {"another second between",
     {{kSecond, 5}, {kSecond + 1, 5}, {kSecond, 5}, {kSecond + 1, 0}, {kSecond, 1}}},
    {"two seconds in turn, one draw each",
     {{kSecond, 1},
      {kSecond + 7, 1},
      {kSecond, 1},
      {kSecond + 7, 1},
      {kSecond, 1},
      {kSecond + 7, 1}}},
    {"the clock's seconds as a game reads them",
     {{kSecond, 1},
      {kSecond, 1},
      {kSecond, 1},
      {kSecond + 1, 1},
      {kSecond + 1, 1},
      {kSecond + 2, 1},
      {kSecond + 5, 1},
      {kSecond + 5, 1}}},
    {"0 and 1 start alike", {{0U, 3}, {1U, 3}, {0U, 3}, {0U, 40}, {1U, 2}}},
    {"seeds past 2^31",
     {{2147483648U, 3},
      {2147483648U, 3},
      {4294967295U, 2},
      {2147483648U, 2},
      {4294967295U, 35},
      {4294967295U, 2}}},
    {"the second before and after another's", {{kSecond - 1, 2}, {kSecond, 2}, {kSecond - 1, 2}}},
};

TEST(GameRandom, EveryOrderOfSeedingAndDrawingMatchesTheGnuCLibrary) {
  if (!kGnuCLibrary) {
    GTEST_SKIP() << "the C library here is not the GNU one";
  }
  for (const SeedingPattern& pattern : kPatterns) {
    for (std::size_t step = 0; step < pattern.seedings.size(); ++step) {
      const Seeding& seeding = pattern.seedings[step];
      std::srand(seeding.seed);
      seed_game_random(seeding.seed);
      for (int k = 0; k < seeding.draws; ++k) {
        const int expected = std::rand();
        ASSERT_EQ(game_random(), expected)
            << pattern.label << ": seeding " << step << " (" << seeding.seed << "), draw " << k;
      }
    }
  }
}

// The same orders everywhere, with the numbers written out.
TEST(GameRandom, SeedingAgainAfterDrawsStartsTheSequenceAgain) {
  struct Drawn {
    unsigned int seed;
    int skipped;  // numbers drawn and not looked at
    std::vector<int> numbers;
  };
  const Drawn drawn[] = {
      {kSecond, 0, {1551757682, 1384996417, 504988182}},
      {kSecond, 0, {1551757682, 1384996417}},
      {kSecond + 1, 0, {1261274169, 1210777377}},
      {kSecond, 31, {504779005, 1388230879}},
      {kSecond, 0, {1551757682}},
      {0U, 0, {1804289383, 846930886}},
      {1U, 1, {846930886, 1681692777}},
      {0U, 0, {1804289383}},
      {kSecond, 0, {1551757682}},
  };
  for (std::size_t step = 0; step < std::size(drawn); ++step) {
    seed_game_random(drawn[step].seed);
    for (int k = 0; k < drawn[step].skipped; ++k) {
      game_random();
    }
    for (std::size_t k = 0; k < drawn[step].numbers.size(); ++k) {
      EXPECT_EQ(game_random(), drawn[step].numbers[k]) << "seeding " << step << ", number " << k;
    }
  }
}

}  // namespace
