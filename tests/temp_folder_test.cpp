// The temporary folders every game run in the tests plays in.

#include "tests/support/temp_folder.h"

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {
namespace fs = std::filesystem;

TEST(TempFolder, EachFolderIsNewEmptyAndUnderTheTemporaryFolder) {
  std::set<fs::path> made;
  for (int i = 0; i < 50; ++i) {
    const fs::path folder = testing_support::make_temp_folder("cricket-folder-test-");
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_TRUE(fs::is_empty(folder)) << folder;
    // Both compared with one closing separator, however the system spells it.
    EXPECT_EQ((folder.parent_path() / "").lexically_normal(),
              (fs::temp_directory_path() / "").lexically_normal());
    EXPECT_EQ(folder.filename().string().rfind("cricket-folder-test-", 0), 0U) << folder;
    EXPECT_TRUE(made.insert(folder).second) << "made twice: " << folder;
  }
  for (const fs::path& folder : made) {
    fs::remove(folder);
  }
}

}  // namespace
