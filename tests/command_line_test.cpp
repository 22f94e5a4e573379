// The built game's command line: --help, -h and --version answer on
// standard output and end with status 0 before any menu; --wait-at-end
// plays the game byte for byte as always and then asks for Enter; no
// argument, or any other first argument, plays the game as always.

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/game_run.h"
#include "tests/support/process.h"
#include "tests/support/test_names.h"

namespace {
namespace fs = std::filesystem;
using testing_support::kLongestChildRun;
using testing_support::read_file;
using testing_support::run_child;
using testing_support::WorkDir;

const char* const kUsage =
    "Usage: cricket [-h | --help | --version | --wait-at-end]\n"
    "A text-mode cricket game for one person at a console.\n"
    "\n"
    "Started without an option, it plays a game: every answer is typed\n"
    "and ended with Enter, and the end of input ends the game.\n"
    "\n"
    "  -h, --help         show this help and end\n"
    "      --version      show the version and end\n"
    "      --wait-at-end  play, then ask for Enter before ending, so that\n"
    "                     a window that closes with the game stays open\n"
    "\n"
// The Windows zip has no manual page; its README.txt lies beside cricket.exe.
#if defined(_WIN32)
    "The rules are in README.txt, beside cricket.exe.\n";
#else
    "The rules are in the manual page cricket(6) and in the README.\n";
#endif

// A case's name: its arguments, and its place to keep names apart.
std::string case_name(const std::vector<std::string>& arguments, std::size_t index) {
  std::string name = "args";
  for (const std::string& argument : arguments) {
    name += "_" + argument;
  }
  return testing_support::test_name(name + "_" + std::to_string(index));
}

// The arguments as they would be typed, each in quotes.
void print_arguments(const std::vector<std::string>& arguments, std::ostream* os) {
  *os << "cricket";
  for (const std::string& argument : arguments) {
    *os << " '" << argument << "'";
  }
}

struct Answered {
  std::vector<std::string> arguments;
  std::string output;
};

void PrintTo(const Answered& answered, std::ostream* os) {
  print_arguments(answered.arguments, os);
}

class AnsweredOption : public testing::TestWithParam<Answered> {};

// Input is there to be read: an option must not read it or show a menu.
TEST_P(AnsweredOption, WritesItsTextAndEndsWithStatusZero) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  dir.write_file("typed", "1\nx\n2\n");
  const auto child = run_child(CRICKET_EXECUTABLE, dir.path(), dir.path() / "typed",
                               kLongestChildRun, GetParam().arguments);
  ASSERT_TRUE(child.failure.empty()) << child.failure;
  EXPECT_FALSE(child.timed_out);
  EXPECT_EQ(child.output, GetParam().output);
  EXPECT_EQ(child.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Options, AnsweredOption,
                         testing::Values(Answered{{"--version"}, "cricket 1.0.0\n"},
                                         Answered{{"--help"}, kUsage}, Answered{{"-h"}, kUsage},
                                         Answered{{"--version", "--help"}, "cricket 1.0.0\n"},
                                         Answered{{"--help", "--version"}, kUsage},
                                         Answered{{"-h", "whatever"}, kUsage}),
                         [](const testing::TestParamInfo<Answered>& info) {
                           return case_name(info.param.arguments, info.index);
                         });

struct Played {
  std::vector<std::string> arguments;
  std::string transcript;  // a golden transcript the run must give exactly
  std::string without;     // a data file the transcript's folder lacks
};

void PrintTo(const Played& played, std::ostream* os) {
  print_arguments(played.arguments, os);
  *os << " plays " << played.transcript;
}

class IgnoredArguments : public testing::TestWithParam<Played> {};

TEST_P(IgnoredArguments, PlayTheGameAsWithoutThem) {
  const fs::path base = fs::path(CRICKET_TRANSCRIPTS) / GetParam().transcript;
  WorkDir dir;
  dir.copy_fixture_set("standard");
  if (!GetParam().without.empty()) {
    dir.remove_file(GetParam().without);
  }
  const auto child = run_child(CRICKET_EXECUTABLE, dir.path(), base.string() + ".in",
                               kLongestChildRun, GetParam().arguments);
  ASSERT_TRUE(child.failure.empty()) << child.failure;
  EXPECT_FALSE(child.timed_out);
  EXPECT_EQ(child.output, read_file(base.string() + ".out"));
  EXPECT_EQ(child.status, testing_support::transcript_status(base));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, IgnoredArguments,
    testing::Values(Played{{}, "two_player_mode", ""}, Played{{"--helpx"}, "two_player_mode", ""},
                    Played{{"-help"}, "two_player_mode", ""},
                    Played{{"help"}, "two_player_mode", ""}, Played{{"-v"}, "two_player_mode", ""},
                    Played{{"--VERSION"}, "two_player_mode", ""},
                    Played{{"-"}, "two_player_mode", ""}, Played{{""}, "two_player_mode", ""},
                    Played{{"play", "--help"}, "two_player_mode", ""},
                    Played{{"--version=2"}, "general_page_missing", "inst1.txt"},
                    Played{{"-H"}, "eof_at_main_menu", ""}),
    [](const testing::TestParamInfo<Played>& info) {
      return case_name(info.param.arguments, info.index);
    });

// The desktop's menu entry starts the game with --wait-at-end: the game is
// played as without it, whatever its end (input ending, a missing page),
// and then the question is asked. (That it waits for Enter is the
// environment test's: here all input is read at once.)
struct Waited {
  std::string transcript;
  std::string without;  // a data file the transcript's folder lacks
};

class WaitAtEnd : public testing::TestWithParam<Waited> {};

TEST_P(WaitAtEnd, PlaysAsWithoutItThenAsksForEnter) {
  const fs::path base = fs::path(CRICKET_TRANSCRIPTS) / GetParam().transcript;
  WorkDir dir;
  dir.copy_fixture_set("standard");
  if (!GetParam().without.empty()) {
    dir.remove_file(GetParam().without);
  }
  const auto child = run_child(CRICKET_EXECUTABLE, dir.path(), base.string() + ".in",
                               kLongestChildRun, {"--wait-at-end"});
  ASSERT_TRUE(child.failure.empty()) << child.failure;
  EXPECT_FALSE(child.timed_out);
  EXPECT_EQ(child.output,
            read_file(base.string() + ".out") + "\nPress Enter to close this window.\n");
  EXPECT_EQ(child.status, testing_support::transcript_status(base));
}

INSTANTIATE_TEST_SUITE_P(Ends, WaitAtEnd,
                         testing::Values(Waited{"two_player_mode", ""},
                                         Waited{"eof_at_main_menu", ""},
                                         Waited{"general_page_missing", "inst1.txt"}),
                         [](const testing::TestParamInfo<Waited>& info) {
                           return testing_support::test_name(info.param.transcript + "_" +
                                                             std::to_string(info.index));
                         });

}  // namespace
