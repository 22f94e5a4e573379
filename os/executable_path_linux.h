#pragma once
// The Linux side of executable_path, open to its tests: reading a symbolic
// link whose target may be longer than any buffer guessed in advance.
// In executable_path_linux.cpp; tested in
// tests/executable_path_linux_test.cpp.

#include <filesystem>

namespace os {

/// The whole target of the symbolic link at `link`, however long; an empty
/// path when it cannot be read.
std::filesystem::path link_target(const char* link);

}  // namespace os
