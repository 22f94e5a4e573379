// The Windows side of the system's calls, where Windows differs: a data
// folder's path in any script opened whatever the code page, a data file
// that no other program inherits, a device opened by its name refused, and
// a read that says "not yet" ending with that reason instead of being made
// again.

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "os/data_file.h"
#include "os/data_file_platform.h"
#include "os/descriptor_io.h"
#include "os/descriptor_platform.h"
#include "tests/support/game_run.h"

namespace {
namespace fs = std::filesystem;
using testing_support::WorkDir;

void put(const fs::path& file, const std::string& contents) {
  std::ofstream(file, std::ios::binary) << contents;
}

// The game's paths are UTF-8. Windows before 10 1903 gives no program UTF-8
// as its code page (nor does this test program, which has no manifest that
// asks for it), so only the wide-character calls find such a folder.
TEST(DataFileOnWindows, AFolderNamedInAnyScriptIsFoundWhateverTheCodePage) {
  ASSERT_NE(GetACP(), static_cast<UINT>(CP_UTF8))
      << "this test needs a code page other than UTF-8, as older Windows gives every program";
  const char* const folders[] = {"Ünïcødé", "Крикет", "游戏", "Users/José Müller",
                                 "\xF0\x9F\x8F\x8F bat"};  // U+1F3CF: two UTF-16 units
  for (const char* folder : folders) {
    WorkDir dir;
    const fs::path data = dir.path() / fs::u8path(folder);
    fs::create_directories(data);
    put(data / "India", "1 Arjun Malhotra\n");
    const std::string path = (data / "India").u8string();
    const os::DataFile india(path.c_str());
    EXPECT_TRUE(india.has_text()) << folder << ": " << india.problem();
    EXPECT_EQ(india.text(), "1 Arjun Malhotra\n") << folder;
  }
}

// A path that is not UTF-8 at all names no file: it is refused as such, not
// turned into some other name.
TEST(DataFileOnWindows, APathThatIsNotUtf8IsRefused) {
  WorkDir dir;
  put(dir.path() / "India", "1 Arjun Malhotra\n");
  const std::string path = (dir.path() / "Indi").u8string() + "\xE1";  // 'á' in Windows-1252
  const os::DataFile india(path.c_str());
  EXPECT_FALSE(india.has_text());
  EXPECT_EQ(india.refusal(), os::Refusal::CannotOpen);
  const std::string problem = india.problem();
  const std::string because = "): Invalid argument";
  ASSERT_GE(problem.size(), because.size()) << problem;
  EXPECT_EQ(problem.substr(problem.size() - because.size()), because) << problem;
}

// A program the game started would hold the file open after the game has
// closed it.
TEST(OpenRegularOnWindows, GivesAFileNoOtherProgramInherits) {
  WorkDir dir;
  put(dir.path() / "India", "1 A\n");
  const int fd = os::open_regular((dir.path() / "India").u8string().c_str());
  ASSERT_GE(fd, 0);
  DWORD flags = 0;
  const BOOL looked = GetHandleInformation(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &flags);
  os::close_file(fd);
  ASSERT_NE(looked, 0);
  EXPECT_EQ(flags & HANDLE_FLAG_INHERIT, 0U) << "would be inherited by another program";
}

// A name swapped for a device between the look and the open is opened
// (Windows has no open of a name alone); the look at what was opened
// refuses it. The null device, by both of its names, stands for any.
TEST(OpenRegularOnWindows, ADeviceItOpensIsRefusedAndClosed) {
  for (const char* device : {"NUL", "\\\\.\\NUL"}) {
    const int fd = os::open_regular(device);
    EXPECT_EQ(fd, os::kNotPlain) << device;
    if (fd >= 0) {
      os::close_file(fd);
    }
  }
}

// The C runtime's reads always block, so a read that says "not yet"
// (EAGAIN) is not waited on and made again: it fails at once, with that
// reason.
int not_yet_reads = 0;

long long not_yet(int /*fd*/, char* /*buffer*/, std::size_t /*size*/) {
  if (++not_yet_reads > 3) {
    return 0;  // the end, so that a read made again and again still ends
  }
  errno = EAGAIN;
  return -1;
}

long long no_write(int /*fd*/, const char* /*data*/, std::size_t /*size*/) {
  errno = EBADF;
  return -1;
}

TEST(ReadSomeOnWindows, ANotYetIsAFailureWithItsOwnReason) {
  const os::SystemCalls calls{not_yet, no_write, os::wait_until_ready};
  not_yet_reads = 0;
  char buffer[16];
  errno = 0;
  const long long got = os::read_some(0, buffer, sizeof buffer, calls);
  const int error = errno;
  EXPECT_EQ(got, -1);
  EXPECT_EQ(error, EAGAIN);
  EXPECT_EQ(not_yet_reads, 1) << "the read was made again";
}

}  // namespace
