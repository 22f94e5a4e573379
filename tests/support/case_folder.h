#pragma once
// The working folder of a golden transcript case: the standard fixture
// files, changed by the case's NAME.setup, one change a line:
//
//   without FILE               the folder has no FILE
//   copy FIXTURE as FILE       FILE is a copy of tests/fixtures/FIXTURE
//
// Blank lines are allowed. The transcript test and cricket_case_folder (for
// CI's comparison of two builds) both make their folders here.

#include <filesystem>
#include <string>

namespace testing_support {

/// Copies every file of `fixtures`/standard into `folder`, which must
/// exist, then makes the changes of `setup`. Throws std::invalid_argument
/// naming the first line that is not one of the two changes, and
/// std::filesystem::filesystem_error when a file cannot be copied.
void prepare_case_folder(const std::filesystem::path& folder, const std::filesystem::path& fixtures,
                         const std::string& setup);

}  // namespace testing_support
