// Finding the pages and team files: the working directory first, then the
// data folder installed with the game, found from the program's own place.

#include "os/data_location.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "os/executable_path.h"
#include "tests/support/game_run.h"
#include "tests/support/in_directory.h"
#include "tests/support/special_files.h"

namespace {
namespace fs = std::filesystem;
using testing_support::InDirectory;
using testing_support::WorkDir;

// A fake install: <root>/usr/games/cricket and its data in
// <root>/usr/share/games/cricket-chase, holding one team file.
struct FakeInstall {
  // The root is built before the constructor's body runs, so the paths below can be joined to it.
  // The data folder's path is kept so that tests can hand it to the lookup and compare the answer
  // with it.
  WorkDir root;
  fs::path data_dir;
  fs::path program;

  FakeInstall() {
    data_dir = root.path() / "usr/share/games/cricket-chase";
    program = root.path() / "usr/games/cricket";
    fs::create_directories(data_dir);
    fs::create_directories(program.parent_path());
    root.write_file("usr/games/cricket", "");
    root.write_file("usr/share/games/cricket-chase/India", "1 Installed Player\n");
  }
};

TEST(InstalledDataDir, IsTheDataPathTakenFromTheProgramsFolder) {
  struct Case {
    const char* program;
    const char* data_from_program;
    const char* expected;
  };
  const Case cases[] = {
      {"/usr/games/cricket", "../share/games/cricket-chase", "/usr/share/games/cricket-chase"},
      {"/opt/cricket/bin/cricket", "../share/cricket-chase", "/opt/cricket/share/cricket-chase"},
      {"/home/ann/unpacked/usr/games/cricket", "../share/games/cricket-chase",
       "/home/ann/unpacked/usr/share/games/cricket-chase"},
      {"/srv/cricket", "data", "/srv/data"},
      {"/opt/cricket/cricket", ".", "/opt/cricket"},  // the data beside the program
  };
  for (const Case& c : cases) {
    // Paths are compared part by part without looking at the disk, so the result has to come back
    // with its dots already resolved. For the first case the program's name is dropped, leaving
    // /usr/games, and ".." climbs to /usr before share/games/cricket-chase is added.
    EXPECT_EQ(os::installed_data_dir(c.program, c.data_from_program), fs::path(c.expected))
        << c.program;
  }
}

TEST(InstalledDataDir, IsEmptyWhenTheProgramsPlaceIsUnknown) {
  // With no program path the answer has to be empty. The bare "../share/games/cricket-chase" would
  // be taken from whatever folder the player happens to be in.
  EXPECT_TRUE(os::installed_data_dir({}, "../share/games/cricket-chase").empty());
}

TEST(DataFilePath, TakesTheInstalledFileWhenTheWorkingDirectoryHasNone) {
  FakeInstall install;
  WorkDir here;
  InDirectory in(here.path());
  const os::DataFileLocation found = os::locate_data_file_in("India", install.data_dir);
  EXPECT_EQ(fs::path(found.path), install.root.path() / "usr/share/games/cricket-chase/India");
  // The folders are the places looked in, in order, and the one that held the file is included.
  EXPECT_EQ(found.folders, (std::vector<std::string>{".", install.data_dir.string()}));
}

TEST(DataFilePath, PrefersAnyEntryOfThatNameInTheWorkingDirectory) {
  FakeInstall install;
  WorkDir here;
  if (!testing_support::symbolic_links_can_be_made()) {
    GTEST_SKIP() << "this system does not let a test make symbolic links";
  }
  InDirectory in(here.path());
  here.write_file("a file", "1 My Own Player\n");
  fs::create_symlink(here.path() / "nowhere", here.path() / "a dangling link");
  fs::create_symlink(install.data_dir / "India", here.path() / "a link");
  for (const char* name : {"a file", "a dangling link", "a link"}) {
    install.root.write_file("usr/share/games/cricket-chase/" + std::string(name), "");
    const os::DataFileLocation found = os::locate_data_file_in(name, install.data_dir);
    EXPECT_EQ(found.path, name);
    EXPECT_EQ(found.folders, std::vector<std::string>{"."}) << "only the working directory";
  }
}

// In the working directory, a folder of the name of an installed team file
// (India) and one of a name installed nowhere ("a folder"): the first is
// passed over for the installed file, the second is opened by its name all
// the same, and refused.
void expect_folders_passed_over(const FakeInstall& install, const WorkDir& here) {
  fs::create_directory(here.path() / "India");
  fs::create_directory(here.path() / "a folder");
  const std::vector<std::string> both{".", install.data_dir.string()};
  const os::DataFileLocation india = os::locate_data_file_in("India", install.data_dir);
  EXPECT_EQ(fs::path(india.path), install.root.path() / "usr/share/games/cricket-chase/India");
  EXPECT_EQ(india.folders, both);
  const os::DataFileLocation not_installed = os::locate_data_file_in("a folder", install.data_dir);
  EXPECT_EQ(not_installed.path, "a folder");
  EXPECT_EQ(not_installed.folders, both);
}

// A folder of the team's name, common in the home folder a desktop menu
// starts the game in, is passed over, and so is a link to one.
TEST(DataFilePath, PassesOverAFolderOfThatNameInTheWorkingDirectory) {
  FakeInstall install;
  WorkDir here;
  if (!testing_support::symbolic_links_can_be_made()) {
    GTEST_SKIP() << "this system does not let a test make symbolic links";
  }
  InDirectory in(here.path());
  expect_folders_passed_over(install, here);
  fs::create_symlink(here.path() / "a folder", here.path() / "England");
  install.root.write_file("usr/share/games/cricket-chase/England", "1 Installed Player\n");
  const os::DataFileLocation england = os::locate_data_file_in("England", install.data_dir);
  EXPECT_EQ(fs::path(england.path), install.root.path() / "usr/share/games/cricket-chase/England");
  EXPECT_EQ(england.folders, (std::vector<std::string>{".", install.data_dir.string()}));
}

// The folders of the test above without the link, so that a system where a
// test may not make links (Windows, wine) passes over a folder too.
TEST(DataFilePath, PassesOverAPlainFolderOfThatName) {
  FakeInstall install;
  WorkDir here;
  InDirectory in(here.path());
  expect_folders_passed_over(install, here);
}

TEST(DataFilePath, GivesTheBareNameWhenNeitherPlaceHoldsIt) {
  FakeInstall install;
  WorkDir here;
  InDirectory in(here.path());
  const os::DataFileLocation england = os::locate_data_file_in("England", install.data_dir);
  EXPECT_EQ(england.path, "England");
  EXPECT_EQ(england.folders, (std::vector<std::string>{".", install.data_dir.string()}));
  EXPECT_FALSE(england.own_place_unknown);
  const os::DataFileLocation without_install = os::locate_data_file_in("India", {});
  EXPECT_EQ(without_install.path, "India");
  EXPECT_EQ(without_install.folders, std::vector<std::string>{"."});
  EXPECT_TRUE(without_install.own_place_unknown) << "looked here alone, for want of a place";
  const fs::path nowhere = here.path() / "no such folder";
  const os::DataFileLocation not_there = os::locate_data_file_in("India", nowhere);
  EXPECT_EQ(not_there.path, "India");
  EXPECT_EQ(not_there.folders, (std::vector<std::string>{".", nowhere.string()}));
}

// Found here, the file is the one used wherever the game is installed.
TEST(DataFilePath, FoundHereItNeedsNoPlaceOfTheGames) {
  WorkDir here;
  InDirectory in(here.path());
  here.write_file("India", "1 My Own Player\n");
  const os::DataFileLocation found = os::locate_data_file_in("India", {});
  EXPECT_EQ(found.path, "India");
  EXPECT_EQ(found.folders, std::vector<std::string>{"."});
  EXPECT_FALSE(found.own_place_unknown);
}

TEST(DataFilePath, FindsNothingInstalledBesideAProgramInTheBuildTree) {
  WorkDir here;
  InDirectory in(here.path());
  // This form takes no data folder from the caller. The working directory is an empty one, so a
  // bare name here means that neither place had the file.
  EXPECT_EQ(os::locate_data_file("inst1.txt").path, "inst1.txt");
  EXPECT_EQ(os::locate_data_file("India").path, "India");
}

TEST(ExecutablePath, IsThisTestProgram) {
  const fs::path program = os::executable_path();
  EXPECT_TRUE(program.is_absolute()) << program;
  EXPECT_EQ(program.stem(), "cricket_tests");  // with ".exe" on Windows
  // The path the system gave, and nothing after it.
  EXPECT_EQ(program.native().find(fs::path::value_type{}), fs::path::string_type::npos) << program;
  EXPECT_TRUE(program.extension().empty() || program.extension() == ".exe") << program;
  EXPECT_TRUE(fs::is_regular_file(program)) << program;
}

}  // namespace
