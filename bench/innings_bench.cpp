// How fast the innings plays against the least it could cost, and how much
// memory it holds: a long scripted innings through the game's own code and
// its own standard output buffer, written to /dev/null; the same write
// calls, of the same sizes, made again with no game behind them (the
// floor); and the time the real executable takes to show its first menu.
//
//   cricket_bench [deliveries [rounds]]   (default 100000 deliveries, 11 rounds)
//   cricket_bench --once deliveries       the innings once and nothing else,
//                                         for a profiler
//
// Each round plays the game and then the floor, and gives its own ratio of
// the two; the median of those ratios is the figure, so a moment when the
// machine was busy elsewhere, which slows one round, cannot decide it. The
// thread's CPU time is kept beside the wall time: it leaves out the time
// the thread waited for a core.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <istream>
#include <ostream>
#include <streambuf>
#include <vector>

#include "console/console.h"
#include "console/standard_streams.h"
#include "match/delivery_rules.h"
#include "match/game_random.h"
#include "match/myscore.h"
#include "os/descriptor_io.h"
#include "tests/support/clock_script.h"
#include "tests/support/test_team.h"

namespace {

// The batsman's numbers, cycled. The clock stands still, as it does for a
// game typed ahead from a file, so the computer plays 1 every ball and each
// of these scores: no wicket falls and the chase never ends early.
constexpr int kShots[] = {0, 2, 3, 4, 5, 6};
constexpr int kCycle = sizeof kShots / sizeof kShots[0];

std::time_t second_for_one = 0;

std::time_t frozen_seconds() { return second_for_one; }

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

// The sizes of the game's write calls, kept while it plays the innings
// whose writes the floor makes again.
std::vector<std::uint32_t> write_sizes;

long long write_and_keep_size(int fd, const char* data, std::size_t size) {
  const long long put = os::system_calls().write_once(fd, data, size);
  if (put > 0) {
    write_sizes.push_back(static_cast<std::uint32_t>(put));
  }
  return put;
}

const os::SystemCalls& calls_that_keep_sizes() {
  static const os::SystemCalls calls{os::system_calls().read_once, write_and_keep_size,
                                     os::system_calls().wait_until_ready};
  return calls;
}

// A stretch of work timed both ways.
struct Took {
  double wall;
  double cpu;  // the thread's own
};

double thread_cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

class Stopwatch {
 public:
  Stopwatch() : wall_start_(std::chrono::steady_clock::now()), cpu_start_(thread_cpu_seconds()) {}
  Took took() const {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_start_;
    return {wall.count(), thread_cpu_seconds() - cpu_start_};
  }

 private:
  std::chrono::steady_clock::time_point wall_start_;
  double cpu_start_;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct InningsEnded {};
[[noreturn]] void end_innings(int /*status*/) { throw InningsEnded{}; }

// The innings alone, kept out of line under its own name however much the
// link-time optimiser inlines, for a profiler to count (--toggle-collect).
[[gnu::noinline]] void play_innings(myscore& innings) {
  try {
    innings.show();
  } catch (const InningsEnded&) {
  }
}

long peak_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int open_null() {
  const int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    std::perror("cricket_bench: /dev/null");
    std::exit(2);
  }
  return fd;
}

// Plays the innings to /dev/null through the game's own output buffer and
// gives the time it took.
Took play(long long deliveries, const os::SystemCalls& calls) {
  const teammanagement side =
      testing_support::side_of_eleven("Bench XI", testing_support::numbered_players("Batter"));
  const int null_fd = open_null();
  ScriptedKeys keys(deliveries);
  std::istream in(&keys);
  standard_streams::DescriptorOutput buffer(null_fd, calls);
  std::ostream out(&buffer);
  console::use_streams(in, out);
  // No over limit and an unreachable target: only the end of the keys ends it.
  myscore innings(side, InningsStart{1, 2, 0, SkillLevel::Amateur, 2147483647, 0});
  const Stopwatch stopwatch;
  play_innings(innings);
  const Took took = stopwatch.took();
  console::use_standard_streams();
  close(null_fd);
  return took;
}

// The floor: the kept write calls made again to /dev/null, and nothing else.
Took replay_writes() {
  static char bytes[65536];
  const int null_fd = open_null();
  const Stopwatch stopwatch;
  for (const std::uint32_t size : write_sizes) {
    if (write(null_fd, bytes, std::min<std::size_t>(size, sizeof bytes)) < 0) {
      std::perror("cricket_bench: replaying a write");
      std::exit(2);
    }
  }
  const Took took = stopwatch.took();
  close(null_fd);
  return took;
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
  second_for_one = testing_support::seconds_for(SkillLevel::Amateur, 1);
  set_seconds_source(frozen_seconds);
  console::set_program_end(end_innings);
  const bool once = argc > 1 && std::strcmp(argv[1], "--once") == 0;
  const int first_number = once ? 2 : 1;
  const long long deliveries = argc > first_number ? std::atoll(argv[first_number]) : 100000;
  const int rounds = !once && argc > 2 ? std::atoi(argv[2]) : 11;
  if (deliveries < 1 || rounds < 1) {
    std::fprintf(stderr, "usage: cricket_bench [deliveries [rounds]] | --once deliveries\n");
    return 2;
  }
  if (once) {
    play(deliveries, os::system_calls());
    return 0;
  }

  // The memory first, before the write sizes are kept.
  play(std::min(1000LL, deliveries), os::system_calls());
  const long small_kib = peak_rss_kib();
  play(deliveries, os::system_calls());
  const long large_kib = peak_rss_kib();

  write_sizes.reserve(static_cast<std::size_t>(deliveries) * 24);
  play(deliveries, calls_that_keep_sizes());
  long long bytes = 0;
  for (const std::uint32_t size : write_sizes) {
    bytes += size;
  }

  std::vector<double> game_wall;
  std::vector<double> game_cpu;
  std::vector<double> floor_wall;
  std::vector<double> ratio_wall;
  std::vector<double> ratio_cpu;
  for (int round = 0; round < rounds; ++round) {
    const Took game = play(deliveries, os::system_calls());
    const Took floor = replay_writes();
    game_wall.push_back(game.wall);
    game_cpu.push_back(game.cpu);
    floor_wall.push_back(floor.wall);
    ratio_wall.push_back(game.wall / floor.wall);
    ratio_cpu.push_back(game.cpu / floor.cpu);
  }

  const auto per_delivery = [deliveries](double total) {
    return total / static_cast<double>(deliveries);
  };
  const auto [low, high] = std::minmax_element(ratio_wall.begin(), ratio_wall.end());
  std::printf("deliveries:                %lld (%d rounds of the game, then its floor)\n",
              deliveries, rounds);
  std::printf("deliveries per second:     %.0f wall, %.0f thread CPU (median round)\n",
              1 / per_delivery(median(game_wall)), 1 / per_delivery(median(game_cpu)));
  std::printf("the floor, same writes:    %.0f deliveries a second (median round, wall)\n",
              1 / per_delivery(median(floor_wall)));
  std::printf("game against its floor:    %.2f wall, %.2f thread CPU (median of the rounds)\n",
              median(ratio_wall), median(ratio_cpu));
  std::printf("rounds' ratios, wall:      %.2f to %.2f\n", *low, *high);
  std::printf("write calls per delivery:  %.1f\n",
              per_delivery(static_cast<double>(write_sizes.size())));
  std::printf("bytes per delivery:        %.1f\n", per_delivery(static_cast<double>(bytes)));
  std::printf("peak memory, %6lld balls: %ld KiB\n", std::min(1000LL, deliveries), small_kib);
  std::printf("peak memory, %6lld balls: %ld KiB\n", deliveries, large_kib);
  std::printf("first menu of cricket:     %.2f ms (median of 21 starts)\n",
              first_menu_milliseconds());
  const bool flat = static_cast<double>(large_kib) <= 1.1 * static_cast<double>(small_kib);
  std::printf("memory flat within 10%%:    %s\n", flat ? "yes" : "NO");
  return flat ? 0 : 1;
}
