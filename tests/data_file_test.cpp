// Data files: plain files read whole; anything else, a file too large, the
// game's own output or a UTF-16 file refused, and a failed read told apart
// from a file that simply ends.

#include "os/data_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/game_run.h"
#include "tests/support/in_directory.h"
#include "tests/support/scripted_reads.h"
#include "tests/support/special_files.h"

namespace {
using testing_support::InDirectory;
using testing_support::make_special_file;
using testing_support::ScriptedReads;
using testing_support::SpecialFileCase;
using testing_support::WorkDir;

// Callers pass c_str() of the returned temporary straight on; that pointer is good only until the
// end of the full expression.
std::string path_in(const WorkDir& dir, const std::string& name) {
  return (dir.path() / name).string();
}

// Holds copies of the answers, so they can be checked after the DataFile and the change of folder
// are gone.
struct OpenedHere {
  bool has_text;
  os::Refusal refusal;
  std::string text;
  std::string problem;
};

// Opens the bare name from inside the folder, which makes the messages say "looked in ." and lets
// the tests compare them whole. The folder change is declared first, so it is in force both when
// the file is opened and when problem() is asked.
OpenedHere open_here(const WorkDir& dir, const char* name) {
  const InDirectory here(dir.path());
  const os::DataFile file(name);
  return {file.has_text(), file.refusal(), file.text(), file.problem()};
}

TEST(DataFile, APlainFileReadsWholeByteForByte) {
  WorkDir dir;
  std::string contents = "1 First\r\n\x1b[2J";
  // Pushed by itself because a string built from a plain literal stops at its first NUL. The
  // contents come to 100015 bytes: 13 before the NUL, the NUL, then 100001. Translated line ends,
  // a stop at the NUL or a short read would each show in the comparison.
  contents.push_back('\0');
  contents += std::string(100000, 'z') + "\n";
  dir.write_file("India", contents);
  os::DataFile file(path_in(dir, "India").c_str());
  ASSERT_TRUE(file.has_text());
  EXPECT_EQ(file.text(), contents);
  EXPECT_FALSE(file.read_failed());
}

TEST(DataFile, AnEmptyFileOpensAndEndsAtOnce) {
  WorkDir dir;
  dir.write_file("page.txt", "");
  os::DataFile file(path_in(dir, "page.txt").c_str());
  // Having a text that is empty is a different answer from having none: a refused or missing file
  // also gives "" from text(), so has_text() must be asked first.
  ASSERT_TRUE(file.has_text());
  EXPECT_EQ(file.text(), "");
  EXPECT_FALSE(file.read_failed());
}

TEST(DataFile, ALinkToAPlainFileIsFollowed) {
  if (!testing_support::symbolic_links_can_be_made()) {
    GTEST_SKIP() << "this system does not let a test make symbolic links";
  }
  WorkDir dir;
  dir.write_file("real", "2 Linked\n");
  std::filesystem::create_symlink(dir.path() / "real", dir.path() / "India");
  os::DataFile file(path_in(dir, "India").c_str());
  ASSERT_TRUE(file.has_text());
  EXPECT_EQ(file.text(), "2 Linked\n");
}

TEST(DataFile, AMissingFileOrABrokenLinkDoesNotOpen) {
  if (!testing_support::symbolic_links_can_be_made()) {
    GTEST_SKIP() << "this system does not let a test make symbolic links";
  }
  WorkDir dir;
  std::filesystem::create_symlink(dir.path() / "nowhere", dir.path() / "broken");
  for (const char* name : {"missing", "broken"}) {
    // The other questions may still be asked of a file that did not open: its text is empty, and
    // read_failed() stays false because that is kept for reads that went wrong.
    os::DataFile file(path_in(dir, name).c_str());
    EXPECT_FALSE(file.has_text()) << name;
    EXPECT_EQ(file.text(), "") << name;
    EXPECT_FALSE(file.read_failed()) << name;
  }
}

class SpecialDataFile : public testing::TestWithParam<SpecialFileCase> {};

TEST_P(SpecialDataFile, NeverOpensOrFailsOnItsFirstRead) {
  WorkDir dir;
  make_special_file(dir, "India", GetParam().kind);
  os::DataFile file(path_in(dir, "India").c_str());
  if (GetParam().kind == testing_support::SpecialFile::LinkToProcMem) {
    // Opens, as a regular file does, but its reading fails at once.
    ASSERT_TRUE(file.has_text());
    EXPECT_EQ(file.text(), "");
    EXPECT_TRUE(file.read_failed());
  } else {
    EXPECT_FALSE(file.has_text());
    EXPECT_EQ(file.text(), "");
    EXPECT_FALSE(file.read_failed());
  }
  // A folder is passed over, so the name was looked for beside the test
  // program too, and then refused.
  const char* expected = "cannot open India (looked in .): not a plain file";
  if (GetParam().kind == testing_support::SpecialFile::LinkToProcMem) {
    expected = "cannot read India (looked in .): Input/output error";
  } else if (GetParam().kind == testing_support::SpecialFile::Folder) {
    expected = "cannot open India (looked in . and ...): not a plain file";
  }
  EXPECT_EQ(testing_support::installed_folder_elided(open_here(dir, "India").problem), expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialDataFile,
                         testing::ValuesIn(testing_support::special_file_cases()),
                         [](const testing::TestParamInfo<SpecialFileCase>& info) {
                           return std::string(info.param.label);
                         });

struct Scripted {
  std::string read;
  int error;
  // How many reads were made, counting the ones that failed or found the end.
  int calls;
};

// Each piece is the outcome of one read: text is given as it stands, "!" fails with the error, and
// "" is the end. Pieces marked "never read" stand after the point where reading must stop.
Scripted read_through(const std::vector<std::string>& pieces, std::size_t limit = 1000,
                      int error = EIO) {
  // calls() is static and is not handed this object, so the script has to be alive while
  // read_up_to runs. The 3 is merely a descriptor number to pass along; nothing is opened here.
  const ScriptedReads script(pieces, error);
  const os::FileText file = os::read_up_to(3, limit, ScriptedReads::calls());
  return {file.text, file.error, script.reads()};
}

// Three calls: two give text and the third fails. The text before the failure is kept, and no read
// is tried after it.
TEST(ReadUpTo, AFailureMidwayEndsTheTextAndIsRemembered) {
  const Scripted s = read_through({"first block ", "second", "!", "never read"});
  EXPECT_EQ(s.read, "first block second");
  EXPECT_EQ(s.error, EIO);
  EXPECT_EQ(s.calls, 3);
}

// A read of no bytes is how the end shows itself, so the third call is needed to find it, and the
// error stays 0.
TEST(ReadUpTo, TheEndIsNoFailureAndEndsTheReading) {
  const Scripted s = read_through({"all ", "of it", "", "never read"});
  EXPECT_EQ(s.read, "all of it");
  EXPECT_EQ(s.error, 0);
  EXPECT_EQ(s.calls, 3);
}

TEST(ReadUpTo, AFailureAtOnceGivesNothing) {
  const Scripted s = read_through({"!"});
  EXPECT_EQ(s.read, "");
  EXPECT_EQ(s.error, EIO);
  EXPECT_EQ(s.calls, 1);
}

// The reason the system gave is the one kept, whatever it is.
TEST(ReadUpTo, KeepsTheErrorTheFailedReadGave) {
  for (const int error : {EIO, EISDIR, EACCES, ENOMEM, EINVAL}) {
    const Scripted s = read_through({"part", "!"}, 1000, error);
    EXPECT_EQ(s.read, "part") << error;
    EXPECT_EQ(s.error, error) << "the failure was " << std::strerror(error);
  }
}

// A read cut short by a signal is no failure: it is made again.
TEST(ReadUpTo, AReadCutShortBySignalIsMadeAgain) {
  // The same "!" that ends the text for other errors is passed over for EINTR. The four calls are
  // "before ", the interrupted one, "after" and the end, and no error remains afterwards.
  const Scripted s = read_through({"before ", "!", "after", ""}, 1000, EINTR);
  EXPECT_EQ(s.read, "before after");
  EXPECT_EQ(s.error, 0);
  EXPECT_EQ(s.calls, 4);
}

// The extra byte is how a caller tells a full file from one too large: with a limit of 10, ten
// bytes back mean the whole file and eleven mean there is more.
TEST(ReadUpTo, StopsOneByteAfterTheLimit) {
  // Exactly the limit, then the end: all of it.
  EXPECT_EQ(read_through({"12345", "67890", ""}, 10).read, "1234567890");
  // One byte more than the limit: read no further than that byte.
  const Scripted over = read_through({"12345", "67890", "X", "never read"}, 10);
  EXPECT_EQ(over.read, "1234567890X");
  EXPECT_EQ(over.calls, 3);
}

// A file that never ends (a line appended to while it is read): reading
// stops past the limit, having asked for no more than one byte beyond it.
std::size_t endless_given = 0;
// Gives as much as it is asked for, so endless_given also adds up what was asked. A reader that
// requested a whole block near the limit would be seen here even if it cut the text afterwards.
long long endless_read(int /*fd*/, char* buffer, std::size_t size) {
  std::fill(buffer, buffer + size, 'x');
  endless_given += size;
  return static_cast<long long>(size);
}

TEST(ReadUpTo, AFileThatNeverEndsIsReadNoFurtherThanTheLimit) {
  // The counter is a global and would carry its total over if the tests were repeated in one
  // process.
  endless_given = 0;
  const os::FileText file =
      os::read_up_to(3, os::kDataFileLimit, testing_support::reads_only(endless_read));
  EXPECT_EQ(file.text.size(), os::kDataFileLimit + 1);
  EXPECT_EQ(endless_given, os::kDataFileLimit + 1);
  // Passing the limit is not a failed read; the size of the text alone tells of it.
  EXPECT_EQ(file.error, 0);
}

// A plain file whose reading fails part of the way: what came before is the
// text, and the reason the system gave is the one the player's helper reads,
// whatever it is.
TEST(DataFile, AFailedReadSaysTheSystemsOwnReason) {
  struct FailedRead {
    int error;
    const char* problem;
  };
  const FailedRead cases[] = {
      {EIO, "cannot read India (looked in .): Input/output error"},
      {EISDIR, "cannot read India (looked in .): Is a directory"},
      {EACCES, "cannot read India (looked in .): Permission denied"},
  };
  for (const FailedRead& c : cases) {
    WorkDir dir;
    dir.write_file("India", "never read: the script stands in for the file\n");
    const ScriptedReads script({"1 Arjun\n", "!"}, c.error);
    const InDirectory here(dir.path());
    // The reads come from the script and not from the disk: had the real file been read, its own
    // sentence would turn up in text().
    const os::DataFile file("India", ScriptedReads::calls());
    // A read that fails midway leaves has_text() true and keeps what came before, so a caller that
    // needs the whole file must ask read_failed() as well.
    EXPECT_TRUE(file.has_text()) << c.problem;
    EXPECT_TRUE(file.read_failed()) << c.problem;
    EXPECT_EQ(file.text(), "1 Arjun\n") << c.problem;
    EXPECT_EQ(file.problem(), c.problem);
  }
}

// ---- What the game makes of a file's first bytes and of its size ----------

struct StartCase {
  const char* label;
  std::string contents;
  // Also picks the refusal expected: None when true, Utf16 when false.
  bool opens;
  std::string text;
};

TEST(DataFile, AByteOrderMarkAtTheStartIsSkippedAndUtf16IsRefused) {
  const std::string mark = "\xEF\xBB\xBF";
  // Literals are split where a following digit would join the escape before it, as in "\xBB" and
  // "1". The UTF-16 rows give their length, 8 bytes, because they hold NULs. A lone FF is not
  // enough for a refusal, and part of a UTF-8 mark stays in the text: a mark counts only when
  // complete.
  const StartCase cases[] = {
      {"a UTF-8 mark at the start", mark + "1 Arjun Malhotra\n", true, "1 Arjun Malhotra\n"},
      {"a UTF-8 mark alone", mark, true, ""},
      {"a UTF-8 mark further on", "1 A\n" + mark + "2 B\n", true, "1 A\n" + mark + "2 B\n"},
      {"two UTF-8 marks: only the first is skipped", mark + mark + "1 A\n", true, mark + "1 A\n"},
      {"part of a UTF-8 mark",
       "\xEF\xBB"
       "1 A\n",
       true,
       "\xEF\xBB"
       "1 A\n"},
      {"UTF-16, little end first",
       std::string("\xFF\xFE"
                   "1\0 \0A\0",
                   8),
       false, ""},
      {"UTF-16, big end first",
       std::string("\xFE\xFF\0"
                   "1\0 \0A",
                   8),
       false, ""},
      {"a lone FF",
       "\xFF"
       "1 A\n",
       true,
       "\xFF"
       "1 A\n"},
  };
  for (const StartCase& c : cases) {
    WorkDir dir;
    dir.write_file("India", c.contents);
    const OpenedHere got = open_here(dir, "India");
    EXPECT_EQ(got.has_text, c.opens) << c.label;
    EXPECT_EQ(got.text, c.text) << c.label;
    EXPECT_EQ(got.refusal, c.opens ? os::Refusal::None : os::Refusal::Utf16) << c.label;
  }
}

TEST(DataFile, HoldsUpToOneMebibyte) {
  WorkDir dir;
  // 1024 * 1024 bytes, exactly the limit, which still belongs to the accepted sizes.
  dir.write_file("inst1.txt", std::string(1048576, 'p'));
  const OpenedHere whole = open_here(dir, "inst1.txt");
  EXPECT_TRUE(whole.has_text);
  EXPECT_EQ(whole.text.size(), 1048576U);
  EXPECT_EQ(whole.problem, "");

  // One byte more in the same file turns it into a refusal, and the text is then empty rather than
  // cut to the limit.
  dir.write_file("inst1.txt", std::string(1048577, 'p'));
  const OpenedHere over = open_here(dir, "inst1.txt");
  EXPECT_FALSE(over.has_text);
  EXPECT_EQ(over.refusal, os::Refusal::TooLarge);
  EXPECT_EQ(over.text, "");
  EXPECT_EQ(over.problem, "cannot open inst1.txt (looked in .): larger than 1 MiB");
}

// A file of 64 GiB that takes no room on the disk: refused, after reading no
// more than a mebibyte of it.
TEST(DataFile, AHugeFileIsRefusedQuickly) {
  WorkDir dir;
  dir.write_file("India", "1 First\n");
  // 4 GiB and more, sparse: far past the 1 MiB the game reads. Not larger,
  // as wine refuses a size beyond the disk's free space.
  std::filesystem::resize_file(dir.path() / "India", (std::uintmax_t{1} << 32) + 9);
  const auto started = std::chrono::steady_clock::now();
  const OpenedHere got = open_here(dir, "India");
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_FALSE(got.has_text);
  EXPECT_EQ(got.refusal, os::Refusal::TooLarge);
  EXPECT_LT(took, std::chrono::seconds(5));
}

// `cricket >> inst1.txt`: the page would be copied into itself for ever.
TEST(DataFile, TheGamesOwnStandardOutputIsRefused) {
  WorkDir dir;
  dir.write_file("inst1.txt", "A page\n");
  dir.write_file("instp1.txt", "Another page\n");
  // Text still waiting in cout would otherwise be flushed into the page once descriptor 1 leads
  // there.
  std::cout.flush();
  const int saved = dup(1);
  ASSERT_GE(saved, 0);
  {
    // Opened for appending, as the shell's >> does, so the page keeps its contents.
    std::FILE* page = std::fopen((dir.path() / "inst1.txt").string().c_str(), "ab");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(dup2(fileno(page), 1), -1);  // 1 on POSIX, 0 on Windows
    // Descriptor 1 is a duplicate by now and stays open on the page when this one is closed.
    std::fclose(page);
  }
  // Both files are opened while descriptor 1 leads to the first page. The checks wait until it is
  // restored, since GoogleTest reports failures on standard output and would write them into the
  // page.
  const OpenedHere same = open_here(dir, "inst1.txt");
  const OpenedHere other = open_here(dir, "instp1.txt");
  dup2(saved, 1);
  close(saved);
  EXPECT_FALSE(same.has_text);
  EXPECT_EQ(same.refusal, os::Refusal::StandardOutput);
  EXPECT_EQ(same.problem,
            "cannot open inst1.txt (looked in .): it is the game's own standard output");
  EXPECT_TRUE(other.has_text);
  EXPECT_EQ(other.text, "Another page\n");
  // The page is unchanged, so nothing was written to it while it served as standard output.
  EXPECT_EQ(testing_support::read_file(dir.path() / "inst1.txt"), "A page\n");
}

TEST(DataFile, SaysWhatWentWrongAndWhereItLooked) {
  WorkDir dir;
  dir.write_file("England", std::string("\xFF\xFE"
                                        "1\0",
                                        4));
  std::filesystem::create_directory(dir.path() / "Pakistan");
  // Missing here, it was looked for in the data folder beside this test
  // program as well.
  const std::string missing = open_here(dir, "India").problem;
  const std::string looked_in_here_and = "cannot open India (looked in . and ";
  const std::string because = "): No such file or directory";
  EXPECT_EQ(missing.substr(0, looked_in_here_and.size()), looked_in_here_and) << missing;
  ASSERT_GT(missing.size(), looked_in_here_and.size() + because.size()) << missing;
  EXPECT_EQ(missing.substr(missing.size() - because.size()), because) << missing;
  EXPECT_EQ(open_here(dir, "England").problem,
            "cannot open England (looked in .): saved as UTF-16; save it as UTF-8");
  EXPECT_EQ(testing_support::installed_folder_elided(open_here(dir, "Pakistan").problem),
            "cannot open Pakistan (looked in . and ...): not a plain file");
  dir.write_file("SriLanka", "1 Fine\n");
  EXPECT_EQ(open_here(dir, "SriLanka").problem, "");
}

}  // namespace
