// Instruction pages: shown byte for byte, paused on, then cleared.

#include "console/instructions.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/game_run.h"
#include "tests/support/in_directory.h"
#include "tests/support/shipped_data.h"
#include "tests/support/special_files.h"

namespace {
using testing_support::InDirectory;
using testing_support::InProcessGame;
using testing_support::SpecialFileCase;
using testing_support::WorkDir;

std::string show(const WorkDir& dir, const std::string& input, int& status) {
  const InDirectory here(dir.path());
  InProcessGame game(input, {});
  status = game.run([] { printInstruction("page.txt"); }).status;
  return game.output();
}

TEST(PrintInstruction, ShowsEveryByteButControlBytesUnchanged) {
  WorkDir dir;
  std::string page = "Tabs\tand\r\nodd bytes \x01\x7f\xff and a NUL ";
  page.push_back('\0');
  page += " in the middle\n\x1b]52;c;aGk=\x07 \x1b[6n \xc3\xa9t\xc3\xa9\n";
  dir.write_file("page.txt", page);
  int status = -1;
  EXPECT_EQ(show(dir, "x\n", status),
            "Tabs\tand\r\nodd bytes ??\xff and a NUL ? in the middle\n?]52;c;aGk=? ?[6n "
            "\xc3\xa9t\xc3\xa9\n"
            "\n\nEnter any character to continue...\n\x1b[H\x1b[2J");
  EXPECT_EQ(status, 0);
}

TEST(PrintInstruction, TheShippedPagesShowByteForByte) {
  for (const char* name : testing_support::kShippedPages) {
    WorkDir dir;
    const std::string page = testing_support::read_file(std::filesystem::path(CRICKET_DATA) / name);
    dir.write_file("page.txt", page);
    int status = -1;
    EXPECT_EQ(show(dir, "x\n", status),
              page + "\n\nEnter any character to continue...\n\x1b[H\x1b[2J")
        << name;
    EXPECT_EQ(status, 0);
  }
}

TEST(PrintInstruction, AHugePageComesOutWhole) {
  WorkDir dir;
  std::string page;
  for (int i = 0; i < 20000; ++i) {
    page += "line " + std::to_string(i) + "\n";
  }
  dir.write_file("page.txt", page);
  int status = -1;
  const std::string output = show(dir, "x", status);
  EXPECT_EQ(output.substr(0, page.size()), page);
  EXPECT_EQ(output.substr(page.size()), "\n\nEnter any character to continue...\n\x1b[H\x1b[2J");
}

TEST(PrintInstruction, AMissingPageEndsTheGameWithStatusOne) {
  WorkDir dir;
  int status = -1;
  EXPECT_EQ(show(dir, "x\n", status), "Could not open instruction file\n");
  EXPECT_EQ(status, 1);
}

class SpecialPage : public testing::TestWithParam<SpecialFileCase> {};

// Not a plain file, or a file whose reading fails: the page counts as one
// that cannot be opened, and nothing of it and no prompt is shown.
TEST_P(SpecialPage, EndsTheGameLikeAMissingPage) {
  WorkDir dir;
  testing_support::make_special_file(dir, "page.txt", GetParam().kind);
  int status = -1;
  EXPECT_EQ(show(dir, "x\n", status), "Could not open instruction file\n");
  EXPECT_EQ(status, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialPage,
                         testing::ValuesIn(testing_support::special_file_cases()),
                         [](const testing::TestParamInfo<SpecialFileCase>& info) {
                           return std::string(info.param.label);
                         });

}  // namespace
