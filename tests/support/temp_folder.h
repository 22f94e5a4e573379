#pragma once
// A fresh, empty folder under the system's temporary folder, made the same
// way on every platform.

#include <filesystem>
#include <string>

namespace testing_support {

/// Makes a new folder named `prefix` and a random tail; never one that
/// was already there. Throws std::filesystem::filesystem_error when none
/// can be made.
std::filesystem::path make_temp_folder(const std::string& prefix);

}  // namespace testing_support
