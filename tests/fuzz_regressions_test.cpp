// Every input the fuzzer starts from or has found bad, replayed as whole
// games: the typed part of each golden transcript, the fuzz corpus and the
// saved fuzz regressions. Each must end with status 0 or 1.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_input.h"
#include "tests/support/game_run.h"
#include "tests/support/in_directory.h"
#include "tests/support/test_names.h"

namespace {
namespace fs = std::filesystem;

const fs::path kFuzz = CRICKET_FUZZ_DIR;
const fs::path kTranscripts = CRICKET_TRANSCRIPTS;

bool is_hidden(const fs::path& file) { return file.filename().string()[0] == '.'; }

// The inputs the fuzzer is seeded with, as CI gives them to it.
std::vector<std::string> seed_files() {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(kTranscripts)) {
    if (entry.path().extension() == ".in") {
      files.push_back(entry.path().string());
    }
  }
  for (const auto& entry : fs::directory_iterator(kFuzz / "corpus")) {
    if (entry.is_regular_file() && !is_hidden(entry.path())) {
      files.push_back(entry.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> regression_files() {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(kFuzz / "regressions")) {
    if (entry.is_regular_file() && !is_hidden(entry.path())) {
      files.push_back(entry.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> replay_files() {
  std::vector<std::string> files = seed_files();
  const std::vector<std::string> regressions = regression_files();
  files.insert(files.end(), regressions.begin(), regressions.end());
  return files;
}

// Plays one file's bytes in a scratch folder of its own.
int replay(const std::string& file) {
  const testing_support::WorkDir dir;
  const testing_support::InDirectory here(dir.path());
  fuzzing::use_current_folder((testing_support::fixtures_dir() / "standard").string());
  const std::string bytes = testing_support::read_file(file);
  return fuzzing::play(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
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

}  // namespace
