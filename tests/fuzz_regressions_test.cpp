// Every input the fuzzer starts from or has found bad, replayed as whole
// games: the typed part of each golden transcript, the fuzz corpus and the
// saved fuzz regressions. Each must end with status 0 or 1. The inputs the
// fuzzer starts from must between them show every kind of ball at every
// skill level.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fuzz/ball_census.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/game_run.h"
#include "tests/support/in_directory.h"
#include "tests/support/test_names.h"

namespace {
namespace fs = std::filesystem;

const fs::path kFuzz = CRICKET_FUZZ_DIR;
const fs::path kTranscripts = CRICKET_TRANSCRIPTS;

bool is_hidden(const fs::path& file) { return file.filename().string()[0] == '.'; }

// The visible plain files of a folder, appended to `files`.
void add_files_of(const fs::path& folder, std::vector<std::string>& files) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && !is_hidden(entry.path())) {
      files.push_back(entry.path().string());
    }
  }
}

// The inputs the fuzzer is seeded with, as CI gives them to it.
std::vector<std::string> seed_files() {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(kTranscripts)) {
    if (entry.path().extension() == ".in") {
      files.push_back(entry.path().string());
    }
  }
  add_files_of(kFuzz / "corpus", files);
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> regression_files() {
  std::vector<std::string> files;
  add_files_of(kFuzz / "regressions", files);
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> replay_files() {
  std::vector<std::string> files = seed_files();
  const std::vector<std::string> regressions = regression_files();
  files.insert(files.end(), regressions.begin(), regressions.end());
  return files;
}

// Plays an input in a scratch folder of its own.
int play_in_scratch(const std::string& bytes, fuzzing::Watched* watched = nullptr) {
  const testing_support::WorkDir dir;
  const testing_support::InDirectory here(dir.path());
  fuzzing::use_current_folder((testing_support::fixtures_dir() / "standard").string());
  return fuzzing::play(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), watched);
}

int replay(const std::string& file, fuzzing::Watched* watched = nullptr) {
  return play_in_scratch(testing_support::read_file(file), watched);
}

class FuzzReplay : public testing::TestWithParam<std::string> {};

TEST_P(FuzzReplay, EndsCleanly) {
  const int status = replay(GetParam());
  EXPECT_TRUE(status == 0 || status == 1) << status;
}

INSTANTIATE_TEST_SUITE_P(Files, FuzzReplay, testing::ValuesIn(replay_files()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           const fs::path file = info.param;
                           return testing_support::test_name(
                               file.parent_path().filename().string() + "_" +
                               file.filename().string());
                         });

TEST(FuzzClockLine, ScriptsTheSecondsAndSkipsOtherTokens) {
  // "x" and "1:9" are skipped: the clock gives 4, then 10, then the first
  // second after which level 1 plays 0, which repeats. Seeded at 4, the
  // opponent makes 12 in one over; seeded at 10 the computer's first draw
  // is 1215069295, which is 6 modulo 7.
  const std::string input = "@@@ 4 x 1:9 10 1:0\n2\n1\nx\n1\n1\n5\n1\n1 2\n6\n3\n0\nc\n6\nc\n";
  fuzzing::Watched game;
  play_in_scratch(input, &game);
  const std::size_t target = game.output.find("Your opponent has scored 12\n");
  const std::size_t caught = game.output.find("     Wicket Caught Out\n");
  const std::size_t wide = game.output.find("             Wide Ball             \n");
  const std::size_t no_ball = game.output.find("             No Ball             \n");
  ASSERT_NE(target, std::string::npos);
  ASSERT_NE(no_ball, std::string::npos);
  EXPECT_LT(target, caught);
  EXPECT_LT(caught, wide);
  EXPECT_LT(wide, no_ball);
}

TEST(FuzzSeeds, ReachEveryKindOfBallAtEveryLevel) {
  fuzzing::BallCensus census;
  for (const std::string& file : seed_files()) {
    fuzzing::Watched game;
    replay(file, &game);
    census.count(game, fs::path(file).filename().string());
  }
  for (const std::string& fault : census.faults()) {
    ADD_FAILURE() << fault;
  }
  for (int level = 1; level <= 3; ++level) {
    for (int kind = 0; kind < fuzzing::kBallKinds; ++kind) {
      if (kind != fuzzing::kProStopped || level == 3) {
        EXPECT_TRUE(census.seen(level, kind))
            << "no " << fuzzing::ball_kind_name(kind) << " at level " << level;
      }
    }
  }
}

}  // namespace
