// How fast the innings plays and how much memory it holds: a long scripted
// innings through the game's own code, written to /dev/null, and the time
// the real executable takes to show its first menu.
//
//   cricket_bench [deliveries]      (default 100000)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

#include "console/console.h"
#include "match/delivery_rules.h"
#include "match/game_clock.h"
#include "match/myscore.h"
#include "match/skill_level.h"
#include "tests/support/clock_script.h"
#include "tests/support/test_team.h"

namespace {

// The batsman's numbers, cycled; against the computer's 1 each one scores
// (a 1 is bowled a 2), so no wicket falls and the chase never ends early.
constexpr int kShots[] = {0, 2, 3, 4, 5, 6, 1};
constexpr int kCycle = 7;

std::time_t second_for_one = 0;
std::time_t second_for_two = 0;
long long clock_calls = 0;

std::time_t scripted_seconds() {
  const long long ball = clock_calls++;
  return kShots[ball % kCycle] == 1 ? second_for_two : second_for_one;
}

// The player's keys, made as they are read so the input takes no memory:
// a number and a pause character for each ball.
class ScriptedKeys : public std::streambuf {
 public:
  explicit ScriptedKeys(long long deliveries) : left_(deliveries) {}

 protected:
  int underflow() override {
    if (left_ == 0) {
      return traits_type::eof();
    }
    line_[0] = static_cast<char>('0' + kShots[ball_ % kCycle]);
    ++ball_;
    --left_;
    setg(line_, line_, line_ + 4);
    return traits_type::to_int_type(line_[0]);
  }

 private:
  long long left_;
  long long ball_ = 0;
  char line_[4] = {'0', '\n', 'c', '\n'};
};

// Counts the bytes on their way to /dev/null.
class CountingSink : public std::streambuf {
 public:
  CountingSink() : null_("/dev/null", std::ios::binary) {}
  long long bytes() const { return bytes_; }

 protected:
  int overflow(int c) override {
    if (c != traits_type::eof()) {
      ++bytes_;
      null_.put(static_cast<char>(c));
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    bytes_ += n;
    null_.write(s, n);
    return n;
  }
  int sync() override {
    null_.flush();
    return 0;
  }

 private:
  std::ofstream null_;
  long long bytes_ = 0;
};

struct InningsEnded {};
[[noreturn]] void end_innings(int /*status*/) { throw InningsEnded{}; }

long peak_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

struct Figures {
  double seconds;
  long long bytes;
  long peak_kib;
};

Figures play(long long deliveries) {
  const teammanagement side =
      testing_support::side_of_eleven("Bench XI", testing_support::numbered_players("Batter"));
  ScriptedKeys keys(deliveries);
  std::istream in(&keys);
  CountingSink sink;
  std::ostream out(&sink);
  console::use_streams(in, out);
  clock_calls = 0;
  // No over limit and an unreachable target: only the end of the keys ends it.
  myscore innings(side, InningsStart{1, 2, 0, SkillLevel::Amateur, 2147483647, 0});
  const auto start = std::chrono::steady_clock::now();
  try {
    innings.show();
  } catch (const InningsEnded&) {
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  out.flush();
  console::use_standard_streams();
  return {took.count(), sink.bytes(), peak_rss_kib()};
}

double first_menu_milliseconds() {
  std::vector<double> runs;
  for (int i = 0; i < 21; ++i) {
    int to_game[2];
    int from_game[2];
    if (pipe(to_game) != 0 || pipe(from_game) != 0) {
      return -1;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      dup2(to_game[0], STDIN_FILENO);
      dup2(from_game[1], STDOUT_FILENO);
      close(to_game[1]);
      close(from_game[0]);
      execl(CRICKET_EXECUTABLE, "cricket", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(to_game[0]);
    close(from_game[1]);
    char first = 0;
    const bool got = read(from_game[0], &first, 1) == 1;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    close(to_game[1]);  // end of input: the game ends at its menu
    close(from_game[0]);
    waitpid(child, nullptr, 0);
    if (got) {
      runs.push_back(took.count());
    }
  }
  if (runs.empty()) {
    return -1;
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const long long deliveries = argc > 1 ? std::atoll(argv[1]) : 100000;
  second_for_one = testing_support::seconds_for(SkillLevel::Amateur, 1);
  second_for_two = testing_support::seconds_for(SkillLevel::Amateur, 2);
  set_seconds_source(scripted_seconds);
  console::set_program_end(end_innings);

  const Figures small = play(std::min(1000LL, deliveries));
  const Figures large = play(deliveries);
  std::printf("deliveries:              %lld\n", deliveries);
  std::printf("deliveries per second:   %.0f\n", static_cast<double>(deliveries) / large.seconds);
  std::printf("bytes per delivery:      %.1f\n",
              static_cast<double>(large.bytes) / static_cast<double>(deliveries));
  std::printf("peak memory, 1000 balls: %ld KiB\n", small.peak_kib);
  std::printf("peak memory, %lld balls: %ld KiB\n", deliveries, large.peak_kib);
  std::printf("first menu of cricket:   %.2f ms (median of 21 starts)\n",
              first_menu_milliseconds());
  const bool flat =
      static_cast<double>(large.peak_kib) <= 1.1 * static_cast<double>(small.peak_kib);
  std::printf("memory flat within 10%%:  %s\n", flat ? "yes" : "NO");
  return flat ? 0 : 1;
}
