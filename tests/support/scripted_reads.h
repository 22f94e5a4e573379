#pragma once
// A file read through a script instead of the system, for the loops over
// reads (os::read_some and what reads through it): each read
// hands out the next piece, an empty piece is the end, and "!" a read that
// fails with the script's error. A read after the script has ended, a write
// or a wait fails the test. One script at a time.

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include "os/descriptor_io.h"

namespace testing_support {

/// Stand-ins for the system's calls that read through `read_once` alone: a
/// write or a wait fails the test.
os::SystemCalls reads_only(long long (*read_once)(int fd, char* buffer, std::size_t size));

class ScriptedReads {
 public:
  explicit ScriptedReads(std::vector<std::string> pieces, int error = EIO);
  ~ScriptedReads();
  ScriptedReads(const ScriptedReads&) = delete;
  ScriptedReads& operator=(const ScriptedReads&) = delete;

  /// Stand-ins for the system's calls that read through this script.
  static const os::SystemCalls& calls();

  /// How many reads were made.
  int reads() const { return reads_; }

  /// Whether every piece was handed out.
  bool all_read() const { return next_ == pieces_.size(); }

 private:
  static long long read_once(int fd, char* buffer, std::size_t size);

  std::vector<std::string> pieces_;
  int error_;
  std::size_t next_ = 0;
  int reads_ = 0;
};

}  // namespace testing_support
