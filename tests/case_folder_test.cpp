// A transcript case's working folder: the standard files, changed by the
// lines of its .setup.

#include "tests/support/case_folder.h"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/game_run.h"

namespace {
namespace fs = std::filesystem;
using testing_support::fixtures_dir;
using testing_support::read_file;
using testing_support::WorkDir;

// Looks at the folder's top level only. The set gives the names a fixed order, which
// directory_iterator does not promise.
std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// These nine names are compared as a whole set, so a file added to or taken from the standard
// fixtures must be changed here too.
const std::set<std::string> kStandard = {"Australia",  "England",    "India",
                                         "Pakistan",   "SriLanka",   "inst1.txt",
                                         "instp1.txt", "instp2.txt", "instud.txt"};

TEST(CaseFolder, HoldsTheStandardFilesWithoutASetup) {
  WorkDir dir;
  testing_support::prepare_case_folder(dir.path(), fixtures_dir(), "");
  EXPECT_EQ(names_in(dir.path()), kStandard);
  EXPECT_EQ(read_file(dir.path() / "India"), read_file(fixtures_dir() / "standard/India"));
}

TEST(CaseFolder, RemovesAndCopiesAsTheSetupSays) {
  WorkDir dir;
  testing_support::prepare_case_folder(
      dir.path(), fixtures_dir(),
      "without England\n\n  without   instp2.txt  \ncopy pages/empty.txt as inst1.txt\n"
      "copy teams/odd_entries as Owners\n");
  std::set<std::string> expected = kStandard;
  expected.erase("England");
  expected.erase("instp2.txt");
  expected.insert("Owners");
  EXPECT_EQ(names_in(dir.path()), expected);
  EXPECT_EQ(read_file(dir.path() / "inst1.txt"), "");
  EXPECT_EQ(read_file(dir.path() / "Owners"), read_file(fixtures_dir() / "teams/odd_entries"));
}

// Covers a wrong or absent "as", too few or too many words, an unknown verb and a capital letter.
// Each line gets a fresh folder, so no line depends on what an earlier one left.
TEST(CaseFolder, RefusesALineThatIsNeitherChange) {
  for (const char* line : {"copy pages/empty.txt to inst1.txt", "copy pages/empty.txt inst1.txt",
                           "copy pages/empty.txt as", "copy pages/empty.txt as a b", "without",
                           "without India England", "remove India", "Without India"}) {
    WorkDir dir;
    EXPECT_THROW(testing_support::prepare_case_folder(dir.path(), fixtures_dir(), line),
                 std::invalid_argument)
        << line;
  }
}

// The line itself is well formed, so the error must come from the file system and not be
// invalid_argument.
TEST(CaseFolder, FailsWhenAFixtureIsMissing) {
  WorkDir dir;
  EXPECT_THROW(testing_support::prepare_case_folder(dir.path(), fixtures_dir(),
                                                    "copy pages/no_such_page.txt as inst1.txt"),
               fs::filesystem_error);
}

}  // namespace
