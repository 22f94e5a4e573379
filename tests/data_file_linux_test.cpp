// A data file that is a folder or a pipe is refused on a look at its name
// alone: the game never opens it. Linux tells every open of a file to
// whoever watches it (inotify), so the test watches the very file the name
// leads to while the game reads it as a page.

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "os/data_file.h"
#include "tests/support/game_run.h"

namespace {
using testing_support::WorkDir;

// What was done to the watched file while the watch was on.
struct Watched {
  bool opened = false;
  bool read = false;
};

class OpenWatch {
 public:
  explicit OpenWatch(const std::filesystem::path& file)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) {
      watch_ = inotify_add_watch(fd_, file.c_str(), IN_OPEN | IN_ACCESS);
    }
  }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;
  ~OpenWatch() {
    if (fd_ >= 0) {
      close(fd_);
    }
  }

  bool watching() const { return fd_ >= 0 && watch_ >= 0; }

  /// Everything the watch saw until now.
  Watched seen() const {
    Watched seen;
    alignas(inotify_event) char events[4096];
    for (;;) {
      const ssize_t got = read(fd_, events, sizeof events);
      if (got <= 0) {
        return seen;
      }
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        seen.opened = seen.opened || (event->mask & IN_OPEN) != 0;
        seen.read = seen.read || (event->mask & IN_ACCESS) != 0;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int fd_;
  int watch_ = -1;
};

enum class Made { Folder, Fifo, LinkToFolder, LinkToFifo };

struct NeverOpened {
  const char* label;
  Made made;
};

// Makes dir/India as asked; returns the file that the name leads to.
std::filesystem::path make_india(const WorkDir& dir, Made made) {
  const std::filesystem::path name = dir.path() / "India";
  const std::filesystem::path target = dir.path() / "target";
  const bool linked = made == Made::LinkToFolder || made == Made::LinkToFifo;
  std::filesystem::path file = linked ? target : name;
  if (made == Made::Folder || made == Made::LinkToFolder) {
    std::filesystem::create_directory(file);
  } else {
    EXPECT_EQ(mkfifo(file.c_str(), 0600), 0) << file << ": " << std::strerror(errno);
  }
  if (linked) {
    std::filesystem::create_symlink(target, name);
  }
  return file;
}

void PrintTo(const NeverOpened& c, std::ostream* os) { *os << c.label; }

class SpecialFileNeverOpened : public testing::TestWithParam<NeverOpened> {};

TEST_P(SpecialFileNeverOpened, IsRefusedWithoutBeingOpened) {
  WorkDir dir;
  const std::filesystem::path file = make_india(dir, GetParam().made);
  const OpenWatch watch(file);
  ASSERT_TRUE(watch.watching()) << "inotify: " << std::strerror(errno);

  const os::DataFile india((dir.path() / "India").string().c_str());

  EXPECT_FALSE(india.has_text());
  EXPECT_EQ(india.refusal(), os::Refusal::NotPlain);
  const Watched seen = watch.seen();
  EXPECT_FALSE(seen.opened) << "the game opened " << file;
  EXPECT_FALSE(seen.read) << "the game read " << file;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileNeverOpened,
                         testing::Values(NeverOpened{"folder", Made::Folder},
                                         NeverOpened{"fifo_with_no_writer", Made::Fifo},
                                         NeverOpened{"link_to_a_folder", Made::LinkToFolder},
                                         NeverOpened{"link_to_a_fifo", Made::LinkToFifo}),
                         [](const testing::TestParamInfo<NeverOpened>& info) {
                           return std::string(info.param.label);
                         });

// The watch itself sees an open: without that the test above proves nothing.
TEST(OpenWatch, SeesAPlainFileOpenedAndRead) {
  WorkDir dir;
  dir.write_file("India", "1 A\n");
  const OpenWatch watch(dir.path() / "India");
  ASSERT_TRUE(watch.watching());
  const os::DataFile india((dir.path() / "India").string().c_str());
  EXPECT_EQ(india.text(), "1 A\n");
  const Watched seen = watch.seen();
  EXPECT_TRUE(seen.opened);
  EXPECT_TRUE(seen.read);
}

}  // namespace
