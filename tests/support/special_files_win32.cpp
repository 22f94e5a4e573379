// On Windows a test can make only one kind of data file that is not a plain
// file without special rights: a folder. Devices and links need more.

#include "tests/support/special_files.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace testing_support {

std::vector<SpecialFileCase> special_file_cases() { return {{"folder", SpecialFile::Folder}}; }

bool symbolic_links_can_be_made() {
  static const bool can = [] {
    const WorkDir dir;
    std::error_code error;
    std::filesystem::create_symlink(dir.path() / "target", dir.path() / "link", error);
    return !error;
  }();
  return can;
}

void make_special_file(const WorkDir& dir, const std::string& name, SpecialFile kind) {
  const std::filesystem::path path = dir.path() / name;
  std::filesystem::remove(path);
  ASSERT_EQ(kind, SpecialFile::Folder) << "only a folder can be made here";
  std::filesystem::create_directory(path);
}

}  // namespace testing_support
