// The built game copied, with its data folder, into a folder whose name is
// not plain ASCII, and started from another such folder: it must find its
// pages and team files there as anywhere else. On Windows this is the path
// of a user folder such as C:\Users\José.

#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/game_run.h"
#include "tests/support/process.h"
#include "tests/support/test_names.h"

namespace {
namespace fs = std::filesystem;
using testing_support::fixtures_dir;
using testing_support::read_file;
using testing_support::run_child;
using testing_support::WorkDir;

struct Folder {
  const char* label;  // for the test's name
  const char* name;   // in UTF-8
};

void PrintTo(const Folder& folder, std::ostream* os) { *os << folder.label; }

class NonAsciiFolder : public testing::TestWithParam<Folder> {};

TEST_P(NonAsciiFolder, GameFindsItsDataBesideItself) {
  WorkDir root;
  const fs::path install = root.path() / fs::u8path(GetParam().name);
  const fs::path program_dir = install / "bin";
  const fs::path data_dir = (program_dir / CRICKET_DATA_FROM_PROGRAM).lexically_normal();
  fs::create_directories(program_dir);
  fs::create_directories(data_dir);
  const fs::path program = program_dir / fs::path(CRICKET_EXECUTABLE).filename();
  fs::copy_file(CRICKET_EXECUTABLE, program);
  for (const auto& file : fs::directory_iterator(fixtures_dir() / "standard")) {
    fs::copy_file(file.path(), data_dir / file.path().filename());
  }
  // Played from an empty folder with a name of the same kind.
  const fs::path play_dir = root.path() / fs::u8path(std::string(GetParam().name) + " play");
  fs::create_directories(play_dir);

  // A page (the one-player page) and a team file (India) are both read.
  const fs::path transcript = fs::path(CRICKET_TRANSCRIPTS) / "predefined_team_listing";
  const auto child =
      run_child(program, play_dir, transcript.string() + ".in", testing_support::kLongestChildRun);
  ASSERT_TRUE(child.failure.empty()) << child.failure;
  EXPECT_FALSE(child.timed_out);
  EXPECT_EQ(child.output, read_file(transcript.string() + ".out"));
  EXPECT_EQ(child.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Names, NonAsciiFolder,
                         testing::Values(Folder{"accents", "Ünïcødé"}, Folder{"cyrillic", "Крикет"},
                                         Folder{"chinese", "游戏"},
                                         Folder{"user_folder", "Users/José Müller"}),
                         [](const testing::TestParamInfo<Folder>& info) {
                           return testing_support::test_name(info.param.label);
                         });

}  // namespace
