#pragma once
// The system's single calls on a file descriptor: the one place that knows
// how the operating system hands out the keyboard's bytes, takes the
// screen's and gives a data file's. The loops around them, which go on
// after a signal and wait on a descriptor that does not block, are the same
// on every system (os/descriptor_io.h), as are the numbers of the three
// descriptors every program starts with. The build picks the file for the
// platform (cmake/system_files.cmake).
// In descriptor_posix.cpp, descriptor_win32.cpp and, for the browser,
// descriptor_wasm.cpp; tested through the standard streams
// (tests/standard_streams_test.cpp).

#include <climits>
#include <cstddef>

namespace os {

/// The three descriptors every program is started with, on every system:
/// the keyboard's bytes come in on the first, the game's screen goes out on
/// the second, and a line for whoever mends a problem on the third.
constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

/// The most bytes one read or write is asked to move, on every system: what
/// the narrowest count of them (an int, on Windows and in the browser) holds.
/// The loops around the calls ask again for the rest.
constexpr std::size_t kMostInOneCall = INT_MAX;

/// size, or kMostInOneCall when it is more.
constexpr std::size_t size_for_one_call(std::size_t size) {
  return size < kMostInOneCall ? size : kMostInOneCall;
}

/// One read of up to size bytes: the count, 0 at the end, -1 with errno set
/// (EINTR when a signal came first, EAGAIN when a descriptor that does not
/// block has nothing yet).
long long read_once(int fd, char* buffer, std::size_t size);

/// One write of up to size bytes: the count taken, -1 with errno set.
long long write_once(int fd, const char* data, std::size_t size);

/// How a wait on a descriptor ended.
enum class Readiness {
  ready,    ///< worth reading (or writing) again
  hung_up,  ///< the other end has gone: no more to read, nothing can be written
  failed,   ///< errno says why: the wait failed, was cut short by a signal
            ///< (EINTR), or the system has no such wait
};

/// One wait until a descriptor that does not block can be read from (or,
/// for output, written to), or until it can never be: a descriptor whose
/// other end has gone is hung_up (an input only once nothing is left to
/// read); one in error, or not open, has failed (errno EIO, or EBADF).
Readiness wait_until_ready(int fd, bool for_output);

/// Throws away what was typed at the terminal or the console that fd reads
/// and what of it is kept unread, so that the next read takes only keys
/// pressed after this; input from a file or a pipe is left as it is.
void discard_typed_ahead(int fd);

}  // namespace os
