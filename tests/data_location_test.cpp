// Finding the pages and team files: the working directory first, then the
// data folder installed with the game, found from the program's own place.

#include "console/data_location.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "console/executable_path.h"
#include "tests/support/game_run.h"
#include "tests/support/in_directory.h"
#include "tests/support/special_files.h"

namespace {
namespace fs = std::filesystem;
using testing_support::InDirectory;
using testing_support::WorkDir;

// A fake install: <root>/usr/games/cricket and its data in
// <root>/usr/share/games/cricket, holding one team file.
struct FakeInstall {
  WorkDir root;
  fs::path data_dir;
  fs::path program;

  FakeInstall() {
    data_dir = root.path() / "usr/share/games/cricket";
    program = root.path() / "usr/games/cricket";
    fs::create_directories(data_dir);
    fs::create_directories(program.parent_path());
    root.write_file("usr/games/cricket", "");
    root.write_file("usr/share/games/cricket/India", "1 Installed Player\n");
  }
};

TEST(InstalledDataDir, IsTheDataPathTakenFromTheProgramsFolder) {
  struct Case {
    const char* program;
    const char* data_from_program;
    const char* expected;
  };
  const Case cases[] = {
      {"/usr/games/cricket", "../share/games/cricket", "/usr/share/games/cricket"},
      {"/opt/cricket/bin/cricket", "../share/cricket", "/opt/cricket/share/cricket"},
      {"/home/ann/unpacked/usr/games/cricket", "../share/games/cricket",
       "/home/ann/unpacked/usr/share/games/cricket"},
      {"/srv/cricket", "data", "/srv/data"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(console::installed_data_dir(c.program, c.data_from_program), fs::path(c.expected))
        << c.program;
  }
}

TEST(InstalledDataDir, IsEmptyWhenTheProgramsPlaceIsUnknown) {
  EXPECT_TRUE(console::installed_data_dir({}, "../share/games/cricket").empty());
}

TEST(DataFilePath, TakesTheInstalledFileWhenTheWorkingDirectoryHasNone) {
  FakeInstall install;
  WorkDir here;
  InDirectory in(here.path());
  EXPECT_EQ(fs::path(console::data_file_path_in("India", install.data_dir)),
            install.root.path() / "usr/share/games/cricket/India");
}

TEST(DataFilePath, PrefersAnyEntryOfThatNameInTheWorkingDirectory) {
  FakeInstall install;
  WorkDir here;
  if (!testing_support::symbolic_links_can_be_made()) {
    GTEST_SKIP() << "this system does not let a test make symbolic links";
  }
  InDirectory in(here.path());
  here.write_file("a file", "1 My Own Player\n");
  fs::create_directory(here.path() / "a folder");
  fs::create_symlink(here.path() / "nowhere", here.path() / "a dangling link");
  fs::create_symlink(install.data_dir / "India", here.path() / "a link");
  for (const char* name : {"a file", "a folder", "a dangling link", "a link"}) {
    install.root.write_file("usr/share/games/cricket/" + std::string(name), "");
    EXPECT_EQ(console::data_file_path_in(name, install.data_dir), name);
  }
}

TEST(DataFilePath, GivesTheBareNameWhenNeitherPlaceHoldsIt) {
  FakeInstall install;
  WorkDir here;
  InDirectory in(here.path());
  EXPECT_EQ(console::data_file_path_in("England", install.data_dir), "England");
  EXPECT_EQ(console::data_file_path_in("India", {}), "India");
  EXPECT_EQ(console::data_file_path_in("India", here.path() / "no such folder"), "India");
}

TEST(DataFilePath, FindsNothingInstalledBesideAProgramInTheBuildTree) {
  WorkDir here;
  InDirectory in(here.path());
  EXPECT_EQ(data_file_path("inst1.txt"), "inst1.txt");
  EXPECT_EQ(data_file_path("India"), "India");
}

TEST(ExecutablePath, IsThisTestProgram) {
  const fs::path program = console::executable_path();
  EXPECT_TRUE(program.is_absolute()) << program;
  EXPECT_EQ(program.stem(), "cricket_tests");  // with ".exe" on Windows
  EXPECT_TRUE(fs::is_regular_file(program)) << program;
}

}  // namespace
