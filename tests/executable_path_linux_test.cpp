// The program's own path on Linux, read from a link of any length.

#include "os/executable_path_linux.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/game_run.h"

namespace {
using testing_support::WorkDir;

// readlink gives no sign that it cut a path, so the buffer must leave room
// to spare: targets of every length around its sizes (256, 512, ...).
TEST(LinkTarget, IsWholeWhateverItsLength) {
  WorkDir dir;
  for (const std::size_t length : {1, 255, 256, 257, 511, 512, 513, 1024, 4000}) {
    std::string target;
    while (target.size() < length) {
      target += target.size() % 2 == 0 ? 'd' : '/';
    }
    const std::filesystem::path link = dir.path() / ("link" + std::to_string(length));
    std::filesystem::create_symlink(target, link);
    EXPECT_EQ(os::link_target(link.c_str()).string(), target) << "length " << length;
  }
  EXPECT_TRUE(os::link_target((dir.path() / "no link").c_str()).empty());
}

}  // namespace
