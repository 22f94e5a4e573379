#include "match/game_random.h"

#include <cstdint>

namespace {

// How the computer's numbers are made: the seconds on the clock grow into
// 31 words by a multiplicative step, the first three are copied after them,
// and from then on each new word is the sum (modulo 2^32) of the words 31
// and 3 places back. Only the last kWords words are ever needed, so they
// live in a fixed ring: the memory stays the same however long a game runs.
constexpr int kSeedWords = 31;
constexpr int kFarLag = 31;
constexpr int kNearLag = 3;
constexpr int kWords = 34;
constexpr int kThrownAway = 310;  // r(34) to r(343) are never played

std::uint32_t ring[kWords];
int next_slot = 0;  // where the next word goes: its index modulo kWords
bool seeded = false;

std::uint32_t words_back(int lag) { return ring[(next_slot + kWords - lag) % kWords]; }

std::uint32_t make_next_word() {
  const std::uint32_t made = words_back(kFarLag) + words_back(kNearLag);
  ring[next_slot] = made;
  next_slot = (next_slot + 1) % kWords;
  return made;
}

// 16807 * previous modulo 2^31 - 1, in steps that stay inside 32 bits.
std::int32_t multiplicative_step(std::int32_t previous) {
  const std::int32_t hi = previous / 127773;
  const std::int32_t lo = previous % 127773;
  std::int32_t next = 16807 * lo - 2836 * hi;
  if (next < 0) {
    next += 2147483647;
  }
  return next;
}

}  // namespace

void seed_game_random(unsigned int seed) {
  auto x = static_cast<std::int32_t>(seed);
  if (x == 0) {
    x = 1;
  }
  ring[0] = static_cast<std::uint32_t>(x);
  for (int i = 1; i < kSeedWords; ++i) {
    x = multiplicative_step(x);
    ring[i] = static_cast<std::uint32_t>(x);
  }
  for (int i = kSeedWords; i < kWords; ++i) {
    ring[i] = ring[i - kSeedWords];
  }
  next_slot = 0;  // r(34) takes the slot of r(0)
  for (int i = 0; i < kThrownAway; ++i) {
    make_next_word();
  }
  seeded = true;
}

int game_random() {
  if (!seeded) {
    seed_game_random(1);  // an unseeded sequence starts as seed 1 does
  }
  return static_cast<int>(make_next_word() >> 1);
}
