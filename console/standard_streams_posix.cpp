#include "console/standard_streams_platform.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace standard_streams_platform {
namespace {

// A descriptor left non-blocking by an earlier program says "not yet"
// instead of waiting; wait here until it has something (or has ended).
bool wait_until_ready(int fd, short events) {
  pollfd watch{fd, events, 0};
  for (;;) {
    if (poll(&watch, 1, -1) >= 0) {
      return true;
    }
    if (errno != EINTR) {
      return false;
    }
  }
}

bool not_ready_yet(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

long long read_some(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = read(fd, buffer, size);
    if (got >= 0) {
      return got;
    }
    if (errno == EINTR) {
      continue;
    }
    if (!not_ready_yet(errno) || !wait_until_ready(fd, POLLIN)) {
      return -1;
    }
  }
}

bool write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = write(fd, data, size);
    if (put >= 0) {
      data += put;
      size -= static_cast<std::size_t>(put);
      continue;
    }
    if (errno == EINTR) {
      continue;
    }
    if (!not_ready_yet(errno) || !wait_until_ready(fd, POLLOUT)) {
      return false;
    }
  }
  return true;
}

}  // namespace standard_streams_platform
