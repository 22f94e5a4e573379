// Reading team files, the well-formed ones and the odd ones.

#include "roster/team_file.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "os/data_file.h"
#include "tests/support/game_run.h"
#include "tests/support/scripted_reads.h"
#include "tests/support/shipped_data.h"

namespace {

teammanagement read(const std::string& contents) {
  std::istringstream file(contents);
  teammanagement team;
  read_team_file(file, team);
  return team;
}

std::string eleven(const std::string& line_end) {
  std::string contents;
  for (int n = 1; n <= 11; ++n) {
    contents += std::to_string(n % 4 + 1) + " Player " + std::to_string(n) + line_end;
  }
  return contents;
}

TEST(TeamFile, ReadsElevenEntriesInOrderWithTheBlankInTheName) {
  const teammanagement team = read(eleven("\n"));
  for (int n = 1; n <= 11; ++n) {
    EXPECT_EQ(team.get_name(n), " Player " + std::to_string(n));
    EXPECT_EQ(team.get_type_code(n), n % 4 + 1);
    EXPECT_EQ(team.get_status(n), PlayerStatus::YetToBat);
    EXPECT_EQ(team.get_run(n), 0);
    EXPECT_EQ(team.get_ball(n), 0);
  }
}

TEST(TeamFile, CarriageReturnLineEndsGiveTheSameNames) {
  const teammanagement lf = read(eleven("\n"));
  const teammanagement crlf = read(eleven("\r\n"));
  for (int n = 1; n <= 11; ++n) {
    EXPECT_STREQ(crlf.get_name(n), lf.get_name(n));
  }
}

TEST(TeamFile, OddEntriesFromTheFixture) {
  std::istringstream file(
      testing_support::read_file(testing_support::fixtures_dir() / "teams/odd_entries"));
  teammanagement team;
  read_team_file(file, team);
  struct Expected {
    const char* name;
    int type_code;
  };
  const Expected expected[] = {
      {" abcdefghijklmnopqrstuvwxyz1", 1},  // 28 characters with the blank, held whole
      {" Next Entry", 2},                   // read from the following line
      {" ABCDEFGHIJKLMNOPQRSTUVWXYZ0", 3},  // a longer name is cut, its line dropped
      {"", 4},                              // only a number
      {"Tight", 7},                         // no blank, and a code outside 1 to 4 kept
      {" After Blank Lines", 2},            // empty lines before it skipped
      {"\tTabbed", -3},
      {" Crlf Name", 1},
      {" Exactly28WithCrlfAfterItXYZ",
       1},  // 28 with the blank; the carriage return after it is the line end
      {" Ten", 4},
      {" Eleventh", 1},
  };
  for (int n = 1; n <= 11; ++n) {
    EXPECT_STREQ(team.get_name(n), expected[n - 1].name) << "player " << n;
    EXPECT_EQ(team.get_type_code(n), expected[n - 1].type_code) << "player " << n;
  }
}

TEST(TeamFile, AShortFileLeavesTheMissingPlayersEmpty) {
  const teammanagement team = read("1 One\n2 Two\n3 Three");
  EXPECT_STREQ(team.get_name(3), " Three");
  for (int n = 4; n <= 11; ++n) {
    EXPECT_STREQ(team.get_name(n), "");
    EXPECT_EQ(team.get_type_code(n), 0);
    EXPECT_EQ(team.get_status(n), PlayerStatus::YetToBat);
  }
  const teammanagement empty = read("");
  EXPECT_STREQ(empty.get_name(1), "");
}

TEST(TeamFile, AnEntryWithoutANumberTakesTheLineAsItsName) {
  const teammanagement team = read("1 One\n  Nobody Numbered\n3 Three\n99999999999 Big\n");
  EXPECT_STREQ(team.get_name(2), "Nobody Numbered");
  EXPECT_EQ(team.get_type_code(2), 0);
  EXPECT_STREQ(team.get_name(3), " Three");
  EXPECT_STREQ(team.get_name(4), " Big");
  EXPECT_EQ(team.get_type_code(4), 0);
}

// A team file whose first line is longer than a 32-bit count can hold:
// "1 " and `length` x's, a line feed, then "2 Second" and a line feed. Nothing is stored;
// the x's are handed out a big block at a time so that reading it is quick.
class HugeFirstLine : public std::streambuf {
 public:
  explicit HugeFirstLine(long long length) : block_(1 << 20, 'x'), x_left_(length) {}
  bool all_read() const { return stage_ == kDone; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) {
      return traits_type::to_int_type(*gptr());
    }
    switch (stage_) {
      case kStart:
        hand_out(start_, sizeof start_ - 1, kXs);
        break;
      case kXs: {
        const long long size = std::min<long long>(x_left_, static_cast<long long>(block_.size()));
        x_left_ -= size;
        hand_out(block_.data(), static_cast<std::size_t>(size), x_left_ > 0 ? kXs : kRest);
        break;
      }
      case kRest:
        hand_out(rest_, sizeof rest_ - 1, kDone);
        break;
      case kDone:
        return traits_type::eof();
    }
    return traits_type::to_int_type(*gptr());
  }

 private:
  enum Stage { kStart, kXs, kRest, kDone };
  void hand_out(char* text, std::size_t size, Stage next) {
    setg(text, text, text + size);
    stage_ = next;
  }

  std::vector<char> block_;
  long long x_left_;
  Stage stage_ = kStart;
  char start_[3] = "1 ";
  char rest_[11] = "\n2 Second\n";
};

TEST(TeamFile, ALineLongerThanAThirtyTwoBitCountIsCutAndSkipped) {
  const long long length = (1LL << 31) + 5;
  HugeFirstLine source(length);
  std::istream file(&source);
  teammanagement team;
  read_team_file(file, team);
  EXPECT_EQ(team.get_name(1), " " + std::string(27, 'x'));
  EXPECT_EQ(team.get_type_code(1), 1);
  EXPECT_STREQ(team.get_name(2), " Second");
  EXPECT_EQ(team.get_type_code(2), 2);
  EXPECT_STREQ(team.get_name(3), "");
  EXPECT_TRUE(source.all_read());
}

// A read that fails part of the way through the file ends the reading
// there, like the end of the file: no read is tried after it.
TEST(TeamFile, AFailedReadEndsTheFileWhereItFails) {
  const testing_support::ScriptedReads script({"1 One\n2 Tw", "!"});
  const os::FileText read =
      os::read_up_to(3, os::kDataFileLimit, testing_support::ScriptedReads::calls());
  std::istringstream file(read.text);
  teammanagement team;
  read_team_file(file, team);
  EXPECT_NE(read.error, 0);
  EXPECT_STREQ(team.get_name(1), " One");
  EXPECT_STREQ(team.get_name(2), " Tw");
  for (int n = 3; n <= 11; ++n) {
    EXPECT_STREQ(team.get_name(n), "") << n;
    EXPECT_EQ(team.get_type_code(n), 0) << n;
  }
  EXPECT_EQ(script.reads(), 2);
}

TEST(TeamFile, LinesAfterTheEleventhAreIgnored) {
  const teammanagement team = read(eleven("\n") + "1 Twelfth Man\n" + std::string(100000, 'x'));
  EXPECT_STREQ(team.get_name(11), " Player 11");
}

}  // namespace

namespace {

// The one list of shipped files (cmake/data_files.cmake) and data/ agree, so
// the install and the zip, which take the list, carry every file there.
TEST(ShippedData, TheListNamesExactlyTheFilesInData) {
  std::set<std::string> in_folder;
  for (const auto& entry : std::filesystem::directory_iterator(CRICKET_DATA)) {
    in_folder.insert(entry.path().filename().string());
  }
  std::set<std::string> listed(std::begin(testing_support::kShippedTeams),
                               std::end(testing_support::kShippedTeams));
  listed.insert(std::begin(testing_support::kShippedPages),
                std::end(testing_support::kShippedPages));
  EXPECT_EQ(listed.size(), 9U) << "four pages and five teams";
  EXPECT_EQ(in_folder, listed);
}

TEST(ShippedData, EveryTeamFileHoldsElevenWholeNamesWithTypeCodes) {
  for (const char* team_name : testing_support::kShippedTeams) {
    const std::string contents =
        testing_support::read_file(std::filesystem::path(CRICKET_DATA) / team_name);
    const teammanagement team = read(contents);
    int lines = 0;
    for (char c : contents) {
      lines += c == '\n' ? 1 : 0;
    }
    EXPECT_EQ(lines, 11) << team_name;
    for (int n = 1; n <= 11; ++n) {
      const std::string name = team.get_name(n);
      EXPECT_GT(name.size(), 1U) << team_name << " " << n;
      EXPECT_LT(name.size(), 28U) << team_name << " " << n << ": nothing may be cut";
      EXPECT_GE(team.get_type_code(n), 1) << team_name << " " << n;
      EXPECT_LE(team.get_type_code(n), 4) << team_name << " " << n;
    }
  }
  for (const char* page : testing_support::kShippedPages) {
    EXPECT_FALSE(testing_support::read_file(std::filesystem::path(CRICKET_DATA) / page).empty());
  }
}

}  // namespace
