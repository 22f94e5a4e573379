#include "tests/fuzz/ball_census.h"

#include <cctype>
#include <cstdlib>

namespace fuzzing {
namespace {

const std::string kClear = "\x1b[H\x1b[2J";

// The skill menu's last line followed by the clear that accepts a level.
const std::string kSkillChosen = "3. PRO\n" + kClear;

const std::string kScored = "        Batsmen scored ";

// The banners that name their kind, and the batsman's numbers (lowest to
// highest) each may follow.
struct Banner {
  const char* line;
  int kind;
  int lowest_shot;
  int highest_shot;
};

const Banner kBanners[] = {
    {"             Wide Ball             \n", kWide, 0, 0},
    {"             No Ball             \n", kNoBall, 6, 6},
    {"     Wicket LBW \n", kLbw, 1, 2},
    {"     Wicket Run Out \n", kRunOut, 3, 3},
    {"     Wicket Bowled Out\n", kBowledOut, 4, 4},
    {"     Wicket Caught Out\n", kCaughtOut, 5, 6},
};

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The number the game had just read when `read` characters of the typed text
// were gone: an integer read stops right after its last digit. -1 if no
// number ends there.
int number_read(const std::string& typed, std::size_t read) {
  std::size_t start = read;
  while (start > 0 && is_digit(typed[start - 1])) {
    --start;
  }
  if (start == read) {
    return -1;
  }
  if (start > 0 && (typed[start - 1] == '+' || typed[start - 1] == '-')) {
    --start;
  }
  return std::atoi(typed.substr(start, read - start).c_str());
}

// The number the game had just read when it wrote output byte `at`.
int number_before(const Watched& game, std::size_t at) {
  return number_read(game.typed, game.read_when_written(at));
}

}  // namespace

const char* ball_kind_name(int kind) {
  static const char* const kNames[] = {"runs",    "wide",       "no-ball",    "LBW",
                                       "run out", "bowled out", "caught out", "PRO stop"};
  return kind >= 0 && kind < kBallKinds ? kNames[kind] : "?";
}

void BallCensus::count(const Watched& game, const std::string& name) {
  const std::size_t chosen = game.output.find(kSkillChosen);
  if (chosen == std::string::npos) {
    return;  // no one-player game
  }
  const std::size_t innings = chosen + kSkillChosen.size();
  const int level = number_before(game, innings - kClear.size());
  if (level < 1 || level > 3) {
    faults_.push_back(name + ": no skill level read before the team menu");
    return;
  }
  count_banners(game, name, level, innings);
  count_scoring_balls(game, name, level, innings);
}

void BallCensus::count_banners(const Watched& game, const std::string& name, int level,
                               std::size_t from) {
  for (const Banner& banner : kBanners) {
    for (std::size_t at = game.output.find(banner.line, from); at != std::string::npos;
         at = game.output.find(banner.line, at + 1)) {
      const int shot = number_before(game, at);
      if (shot < banner.lowest_shot || shot > banner.highest_shot) {
        faults_.push_back(name + ": " + ball_kind_name(banner.kind) + " after a " +
                          std::to_string(shot));
      }
      seen_[level][banner.kind] = true;
    }
  }
}

void BallCensus::count_scoring_balls(const Watched& game, const std::string& name, int level,
                                     std::size_t from) {
  for (std::size_t at = game.output.find(kScored, from); at != std::string::npos;
       at = game.output.find(kScored, at + 1)) {
    const int shot = number_before(game, at);
    const int runs = std::atoi(game.output.c_str() + at + kScored.size());
    if (runs == shot) {
      seen_[level][kRunsScored] = true;
    } else if (level == 3 && runs == 0 && shot >= 4 && shot <= 6) {
      seen_[level][kProStopped] = true;
    } else {
      faults_.push_back(name + ": " + std::to_string(runs) + " runs off a " + std::to_string(shot) +
                        " at level " + std::to_string(level));
    }
  }
}

}  // namespace fuzzing
