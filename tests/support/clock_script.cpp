/*
 * Turns the text of a clock script into seconds and feeds them to the game through its seconds
 * source. Parsing may search for a second whose seeding yields a wanted number, and that search
 * runs on the game's own generator. The script, the place in it and the reading count are shared
 * by the whole program, so installing a script starts all three afresh.
 */
#include "tests/support/clock_script.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "match/delivery_rules.h"
#include "match/game_random.h"

namespace testing_support {
namespace {

std::vector<std::time_t> clock_script;
std::size_t clock_next = 0;
int clock_read_count = 0;

std::time_t scripted_seconds() {
  ++clock_read_count;
  if (clock_script.empty()) {
    return 1;
  }
  // Past the end the index stays on the last entry: with three seconds, the fourth reading takes
  // index 2.
  const std::size_t at = clock_next < clock_script.size() ? clock_next : clock_script.size() - 1;
  ++clock_next;
  return clock_script[at];
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "L:n" with a skill level and a number the computer can play.
bool is_level_and_number(const std::string& token) {
  return token.size() == 3 && token[0] >= '1' && token[0] <= '3' && token[1] == ':' &&
         token[2] >= '0' && token[2] <= '6';
}

}  // namespace

std::time_t seconds_for(int level, int number) {
  static std::map<std::pair<int, int>, std::time_t> found;
  const auto key = std::make_pair(level, number);
  if (auto it = found.find(key); it != found.end()) {
    return it->second;
  }
  for (std::time_t s = 1; s < 1000000; ++s) {
    // Each candidate reseeds the game's generator, so a search leaves it changed, while a
    // remembered answer does not touch it.
    seed_game_random(static_cast<unsigned int>(s));
    if (comp_input(level) == number) {
      found[key] = s;
      return s;
    }
  }
  throw std::runtime_error("no second draws that number");
}

ClockScript read_clock_script(const std::string& script) {
  ClockScript read;
  std::istringstream tokens(script);
  std::string token;
  while (tokens >> token) {
    if (token[0] == '#') {
      // The token serves as scratch here; the next extraction overwrites it.
      std::getline(tokens, token);  // a comment runs to the end of its line
    } else if (is_level_and_number(token)) {
      read.seconds.push_back(seconds_for(token[0] - '0', token[2] - '0'));
    } else if (std::all_of(token.begin(), token.end(), is_digit)) {
      std::uint32_t second = 0;
      for (char c : token) {
        // Unsigned arithmetic wraps, so 4294967297 becomes 1.
        second = second * 10U + static_cast<std::uint32_t>(c - '0');
      }
      read.seconds.push_back(static_cast<std::time_t>(second));
    } else {
      read.unreadable.push_back(token);
    }
  }
  return read;
}

std::vector<std::time_t> parse_clock_script(const std::string& script) {
  ClockScript read = read_clock_script(script);
  if (!read.unreadable.empty()) {
    throw std::invalid_argument("not a second nor L:n: \"" + read.unreadable.front() + "\"");
  }
  // A member is not moved implicitly on return, so without the move the vector would be copied.
  return std::move(read.seconds);
}

void use_scripted_clock(std::vector<std::time_t> seconds) {
  clock_script = std::move(seconds);
  clock_next = 0;
  clock_read_count = 0;
  set_seconds_source(scripted_seconds);
}

// The reading count survives this, so it can still be asked for afterwards.
void use_real_clock() { set_seconds_source(nullptr); }

int scripted_clock_reads() { return clock_read_count; }

}  // namespace testing_support
