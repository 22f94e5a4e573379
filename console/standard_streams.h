#pragma once
// The game's own standard input and output: stream buffers straight over
// file descriptors 0 and 1 that remember why a read or a write failed, so a
// broken console can end the game with its reason instead of being taken
// for the end of input or ignored.
// In standard_streams.cpp; tested in tests/standard_streams_test.cpp and
// tests/descriptor_output_test.cpp.

#include <cstddef>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include "os/descriptor_io.h"

namespace standard_streams {

/// A stream buffer that keeps the error number of its first failed read or
/// write; a stream only knows that it failed, this knows why.
class ErrorKeepingBuffer : public std::streambuf {
 public:
  /// The kept error number, 0 while nothing has failed.
  int error() const { return error_; }

 protected:
  void keep_error(int error) {
    if (error_ == 0) {
      error_ = error;
    }
  }

 private:
  int error_ = 0;
};

/// Reads a file descriptor in blocks; a failed read ends the input for good.
class DescriptorInput : public ErrorKeepingBuffer {
 public:
  explicit DescriptorInput(int fd) : fd_(fd) {}

 protected:
  int_type underflow() override;

 private:
  int fd_;
  char buffer_[4096] = {};
};

/// Collects output until a flush (or a full buffer) and then writes it all
/// to a file descriptor. After a failed write nothing more is written. The
/// writes are the system's own unless a test or the benchmark hands in
/// stand-ins that count them.
class DescriptorOutput final : public ErrorKeepingBuffer {
 public:
  explicit DescriptorOutput(int fd, const os::SystemCalls& calls = os::system_calls());

  /// Adds size bytes at text and flushes, as sputn and pubsync do, in the
  /// same write calls. With nothing pending the text is written straight
  /// from where it is, without being copied first. False when the text is
  /// not all written.
  bool write_and_flush(const char* text, std::size_t size);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool write_pending();

  int fd_;
  const os::SystemCalls* calls_;
  char buffer_[8192] = {};
};

/// The game's standard input and output, over descriptors 0 and 1.
std::istream& input();
std::ostream& output();

/// The error number kept by the stream's buffer, or 0 when its buffer keeps
/// none (a test's string stream, say).
int kept_error(const std::ios& stream);

/// Writes the line straight to standard error; if even that fails there is
/// nobody left to tell, so the failure is ignored.
void write_to_standard_error(const std::string& line);

/// The same for size bytes at text, taking no memory: for when there is
/// none left.
void write_bytes_to_standard_error(const char* text, std::size_t size);

}  // namespace standard_streams
