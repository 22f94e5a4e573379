// Hostile input: whatever the player types and whatever the team files
// hold, the game ends by its own rules or at the end of input, promptly,
// with exit status 0 or 1.

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/game_run.h"

namespace {
using testing_support::fixtures_dir;
using testing_support::read_file;
using testing_support::run_executable;
using testing_support::run_in_process;
using testing_support::WorkDir;

// Turns a table line into the bytes to be typed. A backslash before a character with no case here
// gives that character, so two backslashes give one, and a lone backslash at the end of the line
// stays. For example, a\x41\n becomes a, A and a line feed.
std::string unescape(const std::string& line) {
  std::string bytes;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\' || i + 1 == line.size()) {
      bytes += line[i];
      continue;
    }
    const char code = line[++i];
    switch (code) {
      case 'n':
        bytes += '\n';
        break;
      case 't':
        bytes += '\t';
        break;
      case 'r':
        bytes += '\r';
        break;
      case '0':
        bytes += '\0';
        break;
      case 'x':
        // Needs two hex digits after the x; stoi throws when it finds none. i is on the x here, so
        // adding 2 puts it on the second digit and the loop's own step moves past it.
        bytes += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
        i += 2;
        break;
      default:
        bytes += code;
    }
  }
  return bytes;
}

// One run of the table: the line of bad_inputs.txt that holds it, as
// written there (escapes and all).
struct BadInputLine {
  // Counted from 1 with blank and comment lines included, so it is the number an editor shows.
  int line;
  std::string written;
};

// GoogleTest finds this by the parameter's type, so it must stay in the same namespace as
// BadInputLine.
void PrintTo(const BadInputLine& input, std::ostream* os) {
  *os << "bad_inputs.txt:" << input.line << ": " << input.written;
}

// Blank lines and lines starting with # are counted but not kept. A last line without a line feed
// ends at the text's size, which puts start past the end and stops the loop.
std::vector<BadInputLine> bad_inputs() {
  std::vector<BadInputLine> inputs;
  std::string text = read_file(fixtures_dir() / "bad_inputs.txt");
  std::size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    const std::string line = text.substr(start, end - start);
    if (!line.empty() && line[0] != '#') {
      inputs.push_back({number, line});
    }
    start = end + 1;
  }
  return inputs;
}

class BadInput : public testing::TestWithParam<BadInputLine> {};

TEST_P(BadInput, EndsCleanly) {
  const std::string input = unescape(GetParam().written);
  WorkDir dir;
  dir.copy_fixture_set("standard");
  // The game's own promptness is timed in process: the executable's run
  // also holds the start of a program, which under wine on a loaded machine
  // can take longer than any bound a prompt game keeps to. The executable
  // has only to end by itself.
  const auto started = std::chrono::steady_clock::now();
  const auto in_process = run_in_process(dir, input, {7});
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_TRUE(in_process.status == 0 || in_process.status == 1) << in_process.status;
  const auto real = run_executable(dir, input);
  EXPECT_TRUE(real.status == 0 || real.status == 1) << real.status;
  EXPECT_EQ(real.output.substr(0, 25), "1. General Instructions :");
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput, testing::ValuesIn(bad_inputs()),
                         [](const testing::TestParamInfo<BadInputLine>& info) {
                           // Test names must be unique and hold only letters, digits and
                           // underscores; the line number gives both.
                           return "line_" + std::to_string(info.param.line);
                         });

// Team files that are not what the game ships: each still gives a side of
// eleven that can be listed and played.
struct OddTeamFile {
  const char* label;
  std::string contents;
};

void PrintTo(const OddTeamFile& file, std::ostream* os) { *os << file.label; }

class OddTeam : public testing::TestWithParam<OddTeamFile> {};

TEST_P(OddTeam, ListsElevenPlayersAndPlays) {
  WorkDir dir;
  dir.copy_fixture_set("standard");
  // Must follow the copy, since it replaces the standard India file.
  dir.write_file("India", GetParam().contents);
  // Overs 0 keep the target at 0; a dot ball then a 7 leave the game.
  const std::string input = "2\n1\nx\n1\n1\n1\n0\n1 2\n0\nc\n7\n";
  const auto result = run_in_process(dir, input, {5, 1});
  EXPECT_EQ(result.status, 0);
  const auto listing = result.output.find("Your team India :\n");
  ASSERT_NE(listing, std::string::npos);
  for (int n = 1; n <= 11; ++n) {
    // The search starts at the listing so that numbered menu lines before it do not count. The
    // leading line feed keeps "1. " from matching inside "11. ". Only the number is looked for, so
    // a player with an empty name passes.
    EXPECT_NE(result.output.find("\n" + std::to_string(n) + ". ", listing), std::string::npos) << n;
  }
  EXPECT_NE(result.output.find("Over 0.1  Wicket 0 || total score: 0"), std::string::npos);
}

// 37 is odd, so any 256 bytes in a row hold every byte value once. The first line feed comes at i
// = 83 (3082 % 256 is 10), and the 3000 bytes hold 12 of them.
std::string binary_bytes() {
  std::string bytes;
  for (int i = 0; i < 3000; ++i) {
    bytes += static_cast<char>((i * 37 + 11) % 256);
  }
  return bytes;
}

// The labels become test names. The nul_bytes contents need their length of 10 spelled out,
// because a string built from the literal alone would stop at the first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, OddTeam,
    testing::Values(OddTeamFile{"empty", ""}, OddTeamFile{"short", "1 Only One\n2 Two"},
                    OddTeamFile{"binary", binary_bytes()},
                    OddTeamFile{"long_lines", "1 " + std::string(200000, 'n') + "\n2 Next\n"},
                    OddTeamFile{"no_numbers", "just words\nand more words\n"},
                    OddTeamFile{"no_final_line_end",
                                "1 A\n2 B\n3 C\n4 D\n1 E\n2 F\n3 G\n4 H\n1 I\n2 J\n3 K"},
                    OddTeamFile{"nul_bytes", std::string("1 A\0B\n2 \0\n", 10)}),
    [](const testing::TestParamInfo<OddTeamFile>& info) { return info.param.label; });

}  // namespace
