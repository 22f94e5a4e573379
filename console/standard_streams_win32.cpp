// The raw reads and writes of the standard streams on Windows. Standard
// input stays in text mode, so a line typed at the console ends in a single
// line feed as on Linux; standard output was put in binary mode at start, so
// the game's line ends reach the screen as they are written.

#include <io.h>

#include <cerrno>
#include <climits>

#include "console/standard_streams_platform.h"

namespace standard_streams_platform {
namespace {

unsigned int chunk(std::size_t size) {
  return size < static_cast<std::size_t>(INT_MAX) ? static_cast<unsigned int>(size)
                                                  : static_cast<unsigned int>(INT_MAX);
}

}  // namespace

long long read_some(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const int got = _read(fd, buffer, chunk(size));
    if (got >= 0 || errno != EINTR) {
      return got;
    }
  }
}

bool write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const int put = _write(fd, data, chunk(size));
    if (put < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (put == 0) {
      errno = EIO;  // a write that takes nothing would loop for ever
      return false;
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace standard_streams_platform
