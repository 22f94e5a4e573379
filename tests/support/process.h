#pragma once
// Starting the built game as a child process from a test. Each platform
// has its own file: process_posix.cpp or process_win32.cpp.

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

/// What a child process gave back.
struct ChildResult {
  std::string output;  ///< every byte it wrote to standard output
  int status = -1;     ///< its exit status
  bool timed_out = false;
  std::string failure;  ///< why it could not be started; empty when it ran
};

/// Runs `program` with `arguments` (none unless given) in the folder `dir`,
/// with the file `input` as its standard input. A child still running after
/// `seconds` is ended and reported as timed out.
ChildResult run_child(const std::filesystem::path& program, const std::filesystem::path& dir,
                      const std::filesystem::path& input, int seconds,
                      const std::vector<std::string>& arguments = {});

}  // namespace testing_support
