#include "match/game_random.h"

#include <cstdint>

namespace {

// How the computer's numbers are made: the seconds on the clock grow into
// 31 words by a multiplicative step, the first three are copied after them,
// and from then on each new word is the sum (modulo 2^32) of the words 31
// and 3 places back. Only the last 31 words are ever needed, so they live
// in a fixed ring: the memory stays the same however long a game runs. In
// a ring of 31, the three words copied after the first 31 fall on the
// words they copy, so the copy is made by moving on past them.
constexpr int kWords = 31;
constexpr int kFarLag = 31;
constexpr int kNearLag = 3;
constexpr int kCopied = 3;
constexpr int kThrownAway = 310;  // r(34) to r(343) are never played

struct Ring {
  std::uint32_t words[kWords];
  int next_slot;  // where the next word goes: its index modulo kWords
};

Ring ring{};

// The ring as a seeding left it, and the number it was seeded with: the clock
// gives the same second for many reads in a row, and seeding with it again
// starts the same sequence again, so the ring is put back as it was.
Ring ring_after_seeding{};
std::int32_t seed_of_saved_ring = 0;  // 0: never seeded (a seed of 0 counts as 1)

std::uint32_t words_back(int lag) { return ring.words[(ring.next_slot + kWords - lag) % kWords]; }

std::uint32_t make_next_word() {
  const std::uint32_t made = words_back(kFarLag) + words_back(kNearLag);
  ring.words[ring.next_slot] = made;
  ring.next_slot = (ring.next_slot + 1) % kWords;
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

void fill_ring(std::int32_t x) {
  ring.words[0] = static_cast<std::uint32_t>(x);
  for (int i = 1; i < kWords; ++i) {
    x = multiplicative_step(x);
    ring.words[i] = static_cast<std::uint32_t>(x);
  }
  ring.next_slot = kCopied;  // r(31) to r(33) are r(0) to r(2), in their slots
  for (int i = 0; i < kThrownAway; ++i) {
    make_next_word();
  }
}

}  // namespace

void seed_game_random(unsigned int seed) {
  auto x = static_cast<std::int32_t>(seed);
  if (x == 0) {
    x = 1;
  }
  if (x != seed_of_saved_ring) {
    fill_ring(x);
    ring_after_seeding = ring;
    seed_of_saved_ring = x;
  }
  ring = ring_after_seeding;
}

int game_random() {
  if (seed_of_saved_ring == 0) {
    seed_game_random(1);  // an unseeded sequence starts as seed 1 does
  }
  return static_cast<int>(make_next_word() >> 1);
}

// ---- The clock -----------------------------------------------------------

namespace {

std::time_t real_seconds() { return std::time(nullptr); }

SecondsSource seconds_source = real_seconds;

}  // namespace

std::time_t game_seconds() { return seconds_source(); }

void seed_from_clock() { seed_game_random(static_cast<unsigned int>(game_seconds())); }

void set_seconds_source(SecondsSource source) {
  seconds_source = source != nullptr ? source : real_seconds;
}
