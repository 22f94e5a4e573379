#pragma once
// Which second to put on the clock for the computer to play a given number:
// the game seeds the generator with the clock's second before each draw.

#include <cstdlib>
#include <ctime>
#include <map>
#include <stdexcept>
#include <utility>

#include "match/delivery_rules.h"

namespace testing_support {

/// The first second (from 1 up) whose seeding makes the computer play
/// `number` at skill `level`; throws if no second below a million does.
inline std::time_t seconds_for(int level, int number) {
  static std::map<std::pair<int, int>, std::time_t> found;
  const auto key = std::make_pair(level, number);
  if (auto it = found.find(key); it != found.end()) {
    return it->second;
  }
  for (std::time_t s = 1; s < 1000000; ++s) {
    std::srand(static_cast<unsigned int>(s));  // as seed_from_clock does with the second
    if (comp_input(level) == number) {
      found[key] = s;
      return s;
    }
  }
  throw std::runtime_error("no second draws that number");
}

}  // namespace testing_support
