/*
 * Makes each kind of special file with the system's own folders, FIFOs and symbolic links, so a
 * test meets the real device or read error and not an imitation.
 */
#include "tests/support/special_files.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace testing_support {

std::vector<SpecialFileCase> special_file_cases() {
  return {{"folder", SpecialFile::Folder},
          {"fifo_with_no_writer", SpecialFile::FifoWithNoWriter},
          {"link_to_dev_zero", SpecialFile::LinkToDevZero},
          {"link_to_dev_urandom", SpecialFile::LinkToDevUrandom},
          {"link_to_dev_null", SpecialFile::LinkToDevNull},
          {"link_to_proc_self_mem", SpecialFile::LinkToProcMem}};
}

bool symbolic_links_can_be_made() { return true; }

void make_special_file(const WorkDir& dir, const std::string& name, SpecialFile kind) {
  const std::filesystem::path path = dir.path() / name;
  // The name must be free, since mkfifo and create_symlink fail on one that exists. remove accepts
  // a missing name and deletes a link itself, not its target.
  std::filesystem::remove(path);
  switch (kind) {
    case SpecialFile::Folder:
      std::filesystem::create_directory(path);
      break;
    case SpecialFile::FifoWithNoWriter:
      // ASSERT_EQ returns from this function alone, so the caller goes on after a failure; it also
      // needs the function to return void.
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
      break;
    case SpecialFile::LinkToDevZero:
      std::filesystem::create_symlink("/dev/zero", path);
      break;
    case SpecialFile::LinkToDevUrandom:
      std::filesystem::create_symlink("/dev/urandom", path);
      break;
    case SpecialFile::LinkToDevNull:
      std::filesystem::create_symlink("/dev/null", path);
      break;
    case SpecialFile::LinkToProcMem:
      // A regular file to stat, but reading its first bytes gives EIO.
      std::filesystem::create_symlink("/proc/self/mem", path);
      break;
  }
}

}  // namespace testing_support
