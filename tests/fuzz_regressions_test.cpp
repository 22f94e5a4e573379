// The fuzz corpus and every saved fuzz regression, replayed as whole games:
// each must end with status 0 or 1.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_input.h"
#include "tests/support/game_run.h"

namespace {
namespace fs = std::filesystem;

std::vector<std::string> replay_files() {
  std::vector<std::string> files;
  for (const char* folder : {"regressions", "corpus"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(CRICKET_FUZZ_DIR) / folder)) {
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') {
        files.push_back(entry.path().string());
      }
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzReplay : public testing::TestWithParam<std::string> {};

TEST_P(FuzzReplay, EndsCleanly) {
  const auto previous = fs::current_path();
  fuzzing::enter_scratch_folder((testing_support::fixtures_dir() / "standard").string());
  const std::string bytes = testing_support::read_file(GetParam());
  const int status =
      fuzzing::play(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  EXPECT_TRUE(status == 0 || status == 1);
  const auto scratch = fs::current_path();
  fs::current_path(previous);
  fs::remove_all(scratch);
}

INSTANTIATE_TEST_SUITE_P(Files, FuzzReplay, testing::ValuesIn(replay_files()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name =
                               fs::path(info.param).parent_path().filename().string() + "_" +
                               fs::path(info.param).filename().string();
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) {
                               c = '_';
                             }
                           }
                           return name;
                         });

}  // namespace
