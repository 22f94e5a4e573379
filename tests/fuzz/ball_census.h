#pragma once
// Which kinds of ball the games of fuzz inputs showed at each skill level,
// read from the banners they wrote, with every banner checked against the
// number the batsman typed for that ball.

#include <string>
#include <vector>

#include "tests/support/fuzz_input.h"

namespace fuzzing {

/// The kinds of ball a banner tells apart; a PRO stop is a 4, 5 or 6 that
/// scored nothing at skill level 3.
enum BallKind : int {
  kRunsScored,
  kWide,
  kNoBall,
  kLbw,
  kRunOut,
  kBowledOut,
  kCaughtOut,
  kProStopped,
  kBallKinds
};

/// The kind's name, for messages.
const char* ball_kind_name(int kind);

/// The kinds of ball seen so far, by skill level.
class BallCensus {
 public:
  /// Adds the balls of one watched game; `name` marks its faults.
  void count(const Watched& game, const std::string& name);

  /// Whether a ball of `kind` was seen at skill `level` (1 to 3).
  bool seen(int level, int kind) const { return seen_[level][kind]; }

  /// Every banner that does not fit the batsman's number, and every game
  /// whose skill level could not be read.
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void count_banners(const Watched& game, const std::string& name, int level, std::size_t from);
  void count_scoring_balls(const Watched& game, const std::string& name, int level,
                           std::size_t from);

  bool seen_[4][kBallKinds] = {};
  std::vector<std::string> faults_;
};

}  // namespace fuzzing
