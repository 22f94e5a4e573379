#pragma once
// Starting the built game as a child process from a test. Each platform
// has its own file: process_posix.cpp or process_win32.cpp.

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

/// How long a child running the game may take before it is taken to hang
/// and ended. A whole game as a child takes well under a second on a quiet
/// machine, but under wine on a loaded one the start of each program alone
/// can take many seconds, and a child's time counts every moment the
/// machine gives to others: the limit tells a hang from a slow machine, no
/// more, and stays within the time ctest gives a whole test.
constexpr int kLongestChildRun = 120;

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
