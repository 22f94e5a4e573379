#pragma once
// Reading and writing a file descriptor, the same on every system: a call
// cut short by a signal is made again, a descriptor left non-blocking is
// waited on, a write goes on until every byte is taken, and a write that
// takes nothing is an error rather than a loop without end. The standard
// streams and the data files both read through here; a data file's read is
// never waited on.
// In descriptor_io.cpp; tested in tests/descriptor_io_test.cpp.

#include <cstddef>

#include "os/descriptor_platform.h"

namespace os {

/// The single calls the loops are made of: the system's own
/// (os/descriptor_platform.h) or, in a test, stand-ins.
struct SystemCalls {
  long long (*read_once)(int fd, char* buffer, std::size_t size);
  long long (*write_once)(int fd, const char* data, std::size_t size);
  Readiness (*wait_until_ready)(int fd, bool for_output);
};

/// The system's own calls.
const SystemCalls& system_calls();

/// Reads up to size bytes, making the read again after a signal and waiting
/// while a non-blocking fd has nothing yet: the count, 0 at the end (or
/// once a non-blocking fd has hung up with nothing left), -1 on an error
/// (errno set).
long long read_some(int fd, char* buffer, std::size_t size,
                    const SystemCalls& calls = system_calls());

/// Reads up to size bytes as read_some does, making the read again after a
/// signal, but never waiting: a non-blocking fd that has nothing yet gives
/// -1 with errno EAGAIN. A data file is read so, and one whose read would
/// block (the kernel's log, a file of a stalled file system) is refused
/// instead of holding the game for ever.
long long read_some_without_waiting(int fd, char* buffer, std::size_t size,
                                    const SystemCalls& calls = system_calls());

/// What write_all does after a first write that took `put` of the size
/// bytes at data, not all of them: -1 (errno set), 0, or fewer.
bool write_rest(int fd, const char* data, std::size_t size, long long put,
                const SystemCalls& calls);

/// Writes every byte, going on after a signal, a partial write or a full
/// non-blocking fd: false on an error (errno set; EIO for a write that took
/// nothing, or for an fd whose other end hung up while it was waited on).
/// Nearly every write takes all it is given at once, so that
/// first write is made here, inline, and the loop only after one that did
/// not.
inline bool write_all(int fd, const char* data, std::size_t size,
                      const SystemCalls& calls = system_calls()) {
  if (size == 0) {
    return true;
  }
  const long long put = calls.write_once(fd, data, size);
  return put == static_cast<long long>(size) || write_rest(fd, data, size, put, calls);
}

}  // namespace os
