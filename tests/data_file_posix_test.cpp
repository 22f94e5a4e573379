// The POSIX side of opening a data file, one guard at a time: a name swapped
// for a pipe or a folder between the look and the open, the descriptor left
// non-blocking once opened, the game's own standard output told apart, every
// file read closed again.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "os/data_file.h"
#include "os/data_file_platform.h"
#include "tests/support/game_run.h"

namespace {
using namespace std::chrono_literals;
using os::check_regular;
using os::kNotPlain;
using os::open_regular;
using os::PathKind;
using testing_support::WorkDir;

std::string path_of(const WorkDir& dir, const char* name) { return (dir.path() / name).string(); }

TEST(CheckRegular, TellsAPlainFileFromTheRestWithoutOpeningIt) {
  WorkDir dir;
  dir.write_file("India", "1 A\n");
  std::filesystem::create_directory(dir.path() / "folder");
  ASSERT_EQ(mkfifo(path_of(dir, "fifo").c_str(), 0600), 0);
  EXPECT_EQ(check_regular(path_of(dir, "India").c_str()), PathKind::Regular);
  EXPECT_EQ(check_regular(path_of(dir, "folder").c_str()), PathKind::NotPlain);
  EXPECT_EQ(check_regular(path_of(dir, "fifo").c_str()), PathKind::NotPlain);
  EXPECT_EQ(check_regular("/dev/null"), PathKind::NotPlain);
  EXPECT_EQ(check_regular(path_of(dir, "missing").c_str()), PathKind::Unknown);
  EXPECT_EQ(errno, ENOENT);
}

// The name was a plain file when it was looked at, and a pipe with no writer
// by the time it is opened: the open must neither wait nor take it. Should
// it wait, a writer comes after two seconds to let the test end and fail.
TEST(OpenRegular, ANameSwappedForAPipeIsRefusedWithoutWaiting) {
  WorkDir dir;
  const std::string fifo = path_of(dir, "India");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<bool> opened{false};
  std::thread rescue([&] {
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (!opened && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(10ms);
    }
    while (!opened) {
      const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) {
        std::this_thread::sleep_for(10ms);
        close(writer);
      }
      std::this_thread::sleep_for(10ms);
    }
  });
  const auto started = std::chrono::steady_clock::now();
  const int fd = open_regular(fifo.c_str());
  const auto took = std::chrono::steady_clock::now() - started;
  opened = true;
  rescue.join();
  if (fd >= 0) {
    close(fd);
  }
  EXPECT_EQ(fd, kNotPlain);
  EXPECT_LT(took, 1s) << "the open waited for a writer";
}

// A folder opens for reading as a file does; only the look after opening
// tells it apart.
TEST(OpenRegular, ANameSwappedForAFolderIsRefused) {
  WorkDir dir;
  std::filesystem::create_directory(dir.path() / "India");
  const int fd = open_regular(path_of(dir, "India").c_str());
  if (fd >= 0) {
    close(fd);
  }
  EXPECT_EQ(fd, kNotPlain);
}

// Non-blocking, so that a plain file whose read would wait (the kernel's
// log) gives EAGAIN and is refused, instead of holding the game for ever.
TEST(OpenRegular, GivesAPlainFileWhoseReadsDoNotWait) {
  WorkDir dir;
  dir.write_file("India", "1 A\n");
  const int fd = open_regular(path_of(dir, "India").c_str());
  ASSERT_GE(fd, 0);
  const int flags = fcntl(fd, F_GETFL);
  const int descriptor_flags = fcntl(fd, F_GETFD);
  close(fd);
  EXPECT_NE(flags & O_NONBLOCK, 0) << "its reads would wait";
  EXPECT_NE(descriptor_flags & FD_CLOEXEC, 0) << "would be inherited by another program";
}

TEST(OpenRegular, AMissingFileGivesTheSystemsReason) {
  WorkDir dir;
  EXPECT_EQ(open_regular(path_of(dir, "India").c_str()), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST(IsStandardOutput, OnlyForTheFileThatDescriptorOneWritesTo) {
  WorkDir dir;
  dir.write_file("out", "");
  dir.write_file("other", "");
  const int out = open(path_of(dir, "out").c_str(), O_RDONLY);
  const int other = open(path_of(dir, "other").c_str(), O_RDONLY);
  const int also_out = open(path_of(dir, "out").c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(out, 0);
  ASSERT_GE(other, 0);
  ASSERT_GE(also_out, 0);
  const int saved = dup(1);
  ASSERT_GE(saved, 0);
  ASSERT_NE(dup2(also_out, 1), -1);
  const bool out_is = os::is_standard_output(out);
  const bool other_is = os::is_standard_output(other);
  dup2(saved, 1);
  close(saved);
  EXPECT_TRUE(out_is);
  EXPECT_FALSE(other_is);
  EXPECT_FALSE(os::is_standard_output(other));
  close(out);
  close(other);
  close(also_out);
}

// Every data file the game reads is closed again, whether read whole or
// refused after its open: the pages and the team files are read again at
// each visit of a menu, and a descriptor left open each time would end a
// long session in "Too many open files". The open descriptors among the
// first few hundred are counted before the reads and after them.
int open_descriptors() {
  int count = 0;
  for (int fd = 0; fd < 512; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) {
      ++count;
    }
  }
  return count;
}

TEST(DataFile, ClosesWhatItOpened) {
  WorkDir dir;
  dir.write_file("India", "1 Arjun Malhotra\n");
  const std::string utf16_mark = "\xFF\xFE";
  dir.write_file("Wide", utf16_mark + "1");  // refused once read
  const int before = open_descriptors();
  for (int read = 0; read < 3; ++read) {
    const os::DataFile india(path_of(dir, "India").c_str());
    EXPECT_TRUE(india.has_text()) << india.problem();
    const os::DataFile wide(path_of(dir, "Wide").c_str());
    EXPECT_EQ(wide.refusal(), os::Refusal::Utf16);
  }
  EXPECT_EQ(open_descriptors(), before) << "a data file was left open";
}

}  // namespace
