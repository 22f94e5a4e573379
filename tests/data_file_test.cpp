// Data files: plain files read whole; anything else, or a failed read, is
// told apart from a file that simply ends.

#include "console/data_file.h"

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/game_run.h"
#include "tests/support/special_files.h"

namespace {
using testing_support::make_special_file;
using testing_support::SpecialFileCase;
using testing_support::WorkDir;

std::string everything(std::istream& in) {
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string path_in(const WorkDir& dir, const std::string& name) {
  return (dir.path() / name).string();
}

TEST(DataFile, APlainFileReadsWholeByteForByte) {
  WorkDir dir;
  std::string contents = "1 First\r\n\x1b[2J";
  contents.push_back('\0');
  contents += std::string(100000, 'z') + "\n";
  dir.write_file("India", contents);
  console::DataFile file(path_in(dir, "India").c_str());
  ASSERT_TRUE(file.is_open());
  EXPECT_EQ(everything(file.stream()), contents);
  EXPECT_FALSE(file.read_failed());
}

TEST(DataFile, AnEmptyFileOpensAndEndsAtOnce) {
  WorkDir dir;
  dir.write_file("page.txt", "");
  console::DataFile file(path_in(dir, "page.txt").c_str());
  ASSERT_TRUE(file.is_open());
  EXPECT_EQ(everything(file.stream()), "");
  EXPECT_FALSE(file.read_failed());
}

TEST(DataFile, ALinkToAPlainFileIsFollowed) {
  if (!testing_support::symbolic_links_can_be_made()) {
    GTEST_SKIP() << "this system does not let a test make symbolic links";
  }
  WorkDir dir;
  dir.write_file("real", "2 Linked\n");
  std::filesystem::create_symlink(dir.path() / "real", dir.path() / "India");
  console::DataFile file(path_in(dir, "India").c_str());
  ASSERT_TRUE(file.is_open());
  EXPECT_EQ(everything(file.stream()), "2 Linked\n");
}

TEST(DataFile, AMissingFileOrABrokenLinkDoesNotOpen) {
  if (!testing_support::symbolic_links_can_be_made()) {
    GTEST_SKIP() << "this system does not let a test make symbolic links";
  }
  WorkDir dir;
  std::filesystem::create_symlink(dir.path() / "nowhere", dir.path() / "broken");
  for (const char* name : {"missing", "broken"}) {
    console::DataFile file(path_in(dir, name).c_str());
    EXPECT_FALSE(file.is_open()) << name;
    EXPECT_EQ(everything(file.stream()), "") << name;
    EXPECT_FALSE(file.read_failed()) << name;
  }
}

class SpecialDataFile : public testing::TestWithParam<SpecialFileCase> {};

TEST_P(SpecialDataFile, NeverOpensOrFailsOnItsFirstRead) {
  WorkDir dir;
  make_special_file(dir, "India", GetParam().kind);
  console::DataFile file(path_in(dir, "India").c_str());
  if (GetParam().kind == testing_support::SpecialFile::LinkToProcMem) {
    // Opens, as a regular file does, but its reading fails at once.
    ASSERT_TRUE(file.is_open());
    EXPECT_EQ(everything(file.stream()), "");
    EXPECT_TRUE(file.read_failed());
  } else {
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(everything(file.stream()), "");
    EXPECT_FALSE(file.read_failed());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialDataFile,
                         testing::ValuesIn(testing_support::special_file_cases()),
                         [](const testing::TestParamInfo<SpecialFileCase>& info) {
                           return std::string(info.param.label);
                         });

// A file read through a script: each call hands out the next piece, an
// empty piece is the end, and "!" a failed read.
std::vector<std::string> script;
std::size_t script_next = 0;
int read_calls = 0;

long long scripted_read(int /*fd*/, char* buffer, std::size_t size) {
  ++read_calls;
  if (script_next >= script.size()) {
    ADD_FAILURE() << "read again after the script ended";
    return 0;
  }
  const std::string piece = script[script_next++];
  if (piece == "!") {
    return -1;
  }
  EXPECT_LE(piece.size(), size);
  piece.copy(buffer, size);
  return static_cast<long long>(piece.size());
}

struct Scripted {
  std::string read;
  bool failed;
  int calls;
};

Scripted read_through(const std::vector<std::string>& pieces) {
  script = pieces;
  script_next = 0;
  read_calls = 0;
  console::FileReadBuffer buffer(3, scripted_read);
  std::istream in(&buffer);
  Scripted result;
  result.read = everything(in);
  // Asking again after the end reads nothing more from the file.
  in.clear();
  EXPECT_EQ(in.get(), std::istream::traits_type::eof());
  result.failed = buffer.read_failed();
  result.calls = read_calls;
  return result;
}

TEST(FileReadBuffer, AFailureMidwayEndsTheTextAndIsRemembered) {
  const Scripted s = read_through({"first block ", "second", "!", "never read"});
  EXPECT_EQ(s.read, "first block second");
  EXPECT_TRUE(s.failed);
  EXPECT_EQ(s.calls, 3);
}

TEST(FileReadBuffer, TheEndIsNoFailureAndEndsTheReading) {
  const Scripted s = read_through({"all ", "of it", "", "never read"});
  EXPECT_EQ(s.read, "all of it");
  EXPECT_FALSE(s.failed);
  EXPECT_EQ(s.calls, 3);
}

TEST(FileReadBuffer, AFailureAtOnceGivesNothing) {
  const Scripted s = read_through({"!"});
  EXPECT_EQ(s.read, "");
  EXPECT_TRUE(s.failed);
  EXPECT_EQ(s.calls, 1);
}

TEST(FileReadBuffer, WithoutAFileNothingIsRead) {
  script.clear();
  read_calls = 0;
  console::FileReadBuffer buffer(-1, scripted_read);
  std::istream in(&buffer);
  EXPECT_EQ(everything(in), "");
  EXPECT_FALSE(buffer.read_failed());
  EXPECT_EQ(read_calls, 0);
}

}  // namespace
