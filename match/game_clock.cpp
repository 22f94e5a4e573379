/*
 * Reads the time through a replaceable function pointer and seeds the generator from it, so both
 * functions follow the same source.
 */
#include "match/game_clock.h"

#include "match/game_random.h"

namespace {

std::time_t real_seconds() { return std::time(nullptr); }

SecondsSource seconds_source = real_seconds;

}  // namespace

std::time_t game_seconds() { return seconds_source(); }

void seed_from_clock() { seed_game_random(static_cast<unsigned int>(game_seconds())); }

void set_seconds_source(SecondsSource source) {
  seconds_source = source != nullptr ? source : real_seconds;
}
