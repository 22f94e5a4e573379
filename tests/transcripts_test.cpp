// Golden transcripts: each case is NAME.in (what the player types) and
// NAME.out (every byte the game writes). Optional files:
//   NAME.status the exit status, where it is not 0;
//   NAME.clock  the seconds the clock gives (see parse_clock_script); a case
//               with a clock runs in this process, since the real executable
//               always reads the real clock;
//   NAME.setup  changes to the working folder, one per line:
//               "without FILE" or "copy FIXTURE as FILE" (see case_folder.h).
// Every case starts from a folder holding tests/fixtures/standard.
// Cases without a clock also run as the built executable.
//
// Setting CRICKET_BLESS=1 writes the .out and .status files from the run
// instead of comparing (a status of 0 removes the .status file); read every
// blessed file before committing it.

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_folder.h"
#include "tests/support/game_run.h"
#include "tests/support/test_names.h"

namespace {
namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::RunResult;
using testing_support::WorkDir;

const fs::path kTranscripts = CRICKET_TRANSCRIPTS;

std::vector<std::string> case_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kTranscripts)) {
    if (entry.path().extension() == ".in") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The case's working folder; a setup line that cannot be followed fails the
// case.
void prepare(const WorkDir& dir, const fs::path& setup) {
  try {
    testing_support::prepare_case_folder(dir.path(), testing_support::fixtures_dir(),
                                         fs::exists(setup) ? read_file(setup) : std::string());
  } catch (const std::exception& failure) {
    ADD_FAILURE() << setup << ": " << failure.what();
  }
}

bool blessing() {
  const char* bless = std::getenv("CRICKET_BLESS");
  return bless != nullptr && std::string(bless) == "1";
}

class Transcript : public testing::TestWithParam<std::string> {};

TEST_P(Transcript, WritesExactlyTheExpectedBytes) {
  const fs::path base = kTranscripts / GetParam();
  const std::string input = read_file(base.string() + ".in");
  const fs::path clock_file = base.string() + ".clock";
  const bool scripted = fs::exists(clock_file);

  WorkDir dir;
  prepare(dir, base.string() + ".setup");
  const RunResult in_process = testing_support::run_in_process(
      dir, input,
      testing_support::parse_clock_script(scripted ? read_file(clock_file) : std::string()));

  if (blessing()) {
    std::ofstream(base.string() + ".out", std::ios::binary) << in_process.output;
    const fs::path status_file = base.string() + ".status";
    if (in_process.status != 0) {
      std::ofstream(status_file) << in_process.status << "\n";
    } else {
      fs::remove(status_file);
    }
    return;
  }
  const std::string expected = read_file(base.string() + ".out");
  const int expected_status = testing_support::transcript_status(base);
  EXPECT_EQ(in_process.output, expected);
  EXPECT_EQ(in_process.status, expected_status);

  if (!scripted) {
    const RunResult real = testing_support::run_executable(dir, input);
    EXPECT_EQ(real.output, expected) << "the built executable wrote something else";
    EXPECT_EQ(real.status, expected_status);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Transcript, testing::ValuesIn(case_names()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return testing_support::test_name(info.param);
                         });

}  // namespace
