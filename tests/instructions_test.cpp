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

// The exit status comes back through status; the error text is copied out only when errors is
// given.
std::string show(const WorkDir& dir, const std::string& input, int& status,
                 std::string* errors = nullptr) {
  // printInstruction is given a bare file name, so the working directory has to be dir while the
  // game runs.
  const InDirectory here(dir.path());
  InProcessGame game(input, {});
  status = game.run([] { printInstruction("page.txt"); }).status;
  if (errors != nullptr) {
    *errors = game.errors();
  }
  return game.output();
}

constexpr const char* kPrompt = "\n\nEnter any character to continue...\n\x1b[H\x1b[2J";

TEST(PrintInstruction, ShowsEveryByteButControlBytesUnchanged) {
  WorkDir dir;
  // Tab, carriage return and newline pass, and so does 0xFF, while 0x01 and DEL (0x7F) each come
  // out as one '?'.
  std::string page = "Tabs\tand\r\nodd bytes \x01\x7f\xff and a NUL ";
  page.push_back('\0');
  // Escape sequences lose only their ESC and BEL bytes: ESC [6n shows as ?[6n, plain text that a
  // terminal does not act on. The two-byte é stays whole.
  page += " in the middle\n\x1b]52;c;aGk=\x07 \x1b[6n \xc3\xa9t\xc3\xa9\n";
  dir.write_file("page.txt", page);
  int status = -1;
  EXPECT_EQ(show(dir, "x\n", status),
            "Tabs\tand\r\nodd bytes ??\xff and a NUL ? in the middle\n?]52;c;aGk=? ?[6n "
            "\xc3\xa9t\xc3\xa9\n"
            "\n\nEnter any character to continue...\n\x1b[H\x1b[2J");
  EXPECT_EQ(status, 0);
}

// Holds only while the shipped pages have no control byte that is replaced and no byte order mark,
// since either would make the output differ from the file.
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
    // The 20000 lines make 208890 bytes: many times 16384, yet below the 1 MiB limit on a page.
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
  std::string errors;
  EXPECT_EQ(show(dir, "x\n", status, &errors), "Could not open instruction file\n");
  EXPECT_EQ(status, 1);
  // Looked for here and in the data folder beside the test program.
  const std::string start = "cricket: cannot open page.txt (looked in . and ";
  const std::string end = "): No such file or directory\n";
  EXPECT_EQ(errors.substr(0, start.size()), start) << errors;
  // Strictly longer, so some folder is named between the two parts; it also keeps the unsigned
  // subtraction below from wrapping, which is why the test stops here on failure.
  ASSERT_GT(errors.size(), start.size() + end.size()) << errors;
  EXPECT_EQ(errors.substr(errors.size() - end.size()), end) << errors;
}

TEST(PrintInstruction, APageStartingWithAByteOrderMarkShowsWithoutIt) {
  WorkDir dir;
  dir.write_file("page.txt", "\xEF\xBB\xBFHOW TO PLAY\n");
  int status = -1;
  EXPECT_EQ(show(dir, "x\n", status), std::string("HOW TO PLAY\n") + kPrompt);
  EXPECT_EQ(status, 0);
}

// The page goes to the terminal whole, so a character is never split
// between two pieces of it: each of these straddles 4096 and 16384 bytes.
TEST(PrintInstruction, CharactersOfSeveralBytesShowWholeWhereverTheyFall) {
  WorkDir dir;
  // 4095 letters put 0xC4 at offset 4095 and its second byte at 4096.
  std::string page(4095, 'a');
  page += "\xC4\x80";  // A macron, its second byte 0x80
  // The page is 4097 bytes here, so 12286 letters bring it to 16383 and 0xE2 is the last byte
  // before offset 16384.
  page += std::string(16384 - page.size() - 1, 'b');
  page += "\xE2\x80\x9B";  // a quotation mark ending in 0x9B
  page += "\xC2\x9B";      // CSI, which must not pass
  page += "\n";
  dir.write_file("page.txt", page);
  std::string expected(4095, 'a');
  expected += "\xC4\x80";
  expected += std::string(16384 - expected.size() - 1, 'b');
  // 0x9B ends both characters, but only C2 9B is a control character: its two bytes become one
  // '?', and E2 80 9B stays.
  expected += "\xE2\x80\x9B?\n";
  int status = -1;
  EXPECT_EQ(show(dir, "x\n", status), expected + kPrompt);
}

struct RefusedPage {
  const char* label;
  std::string contents;
  const char* error;
};

TEST(PrintInstruction, ARefusedPageShowsNothingAndSaysWhy) {
  // The second page is one byte over 1048576. Both messages name only the first folder: a page
  // found and refused is not looked for in the data folder.
  const RefusedPage cases[] = {
      {"UTF-16", std::string("\xFF\xFEH\0I\0\n\0", 8),
       "cricket: cannot open page.txt (looked in .): saved as UTF-16; save it as UTF-8\n"},
      {"over a mebibyte", std::string(1048577, 'p'),
       "cricket: cannot open page.txt (looked in .): larger than 1 MiB\n"},
  };
  for (const RefusedPage& c : cases) {
    WorkDir dir;
    dir.write_file("page.txt", c.contents);
    int status = -1;
    std::string errors;
    EXPECT_EQ(show(dir, "x\n", status, &errors), "Could not open instruction file\n") << c.label;
    EXPECT_EQ(status, 1) << c.label;
    EXPECT_EQ(errors, c.error) << c.label;
  }
}

class SpecialPage : public testing::TestWithParam<SpecialFileCase> {};

// Not a plain file, or a file whose reading fails: the page counts as one
// that cannot be opened, and nothing of it and no prompt is shown.
TEST_P(SpecialPage, EndsTheGameLikeAMissingPage) {
  WorkDir dir;
  testing_support::make_special_file(dir, "page.txt", GetParam().kind);
  int status = -1;
  std::string errors;
  EXPECT_EQ(show(dir, "x\n", status, &errors), "Could not open instruction file\n");
  EXPECT_EQ(status, 1);
  const char* expected = "cricket: cannot open page.txt (looked in .): not a plain file\n";
  // This one opens and then fails on reading, so the message says read and carries the system's
  // reason.
  if (GetParam().kind == testing_support::SpecialFile::LinkToProcMem) {
    expected = "cricket: cannot read page.txt (looked in .): Input/output error\n";
  } else if (GetParam().kind == testing_support::SpecialFile::Folder) {
    // passed over, then looked for beside the test program too
    expected = "cricket: cannot open page.txt (looked in . and ...): not a plain file\n";
  }
  // The path beside the test program depends on where it was built, so it is compared as "...".
  EXPECT_EQ(testing_support::installed_folder_elided(errors), expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialPage,
                         testing::ValuesIn(testing_support::special_file_cases()),
                         [](const testing::TestParamInfo<SpecialFileCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and needs them unique, so the labels must be too.
                           return std::string(info.param.label);
                         });

}  // namespace
