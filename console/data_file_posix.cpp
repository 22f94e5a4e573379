// Reading a data file on a POSIX system.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>

#include "console/data_file_platform.h"

namespace data_file_platform {
namespace {

bool is_regular(const struct stat& status) { return S_ISREG(status.st_mode); }

}  // namespace

int open_regular(const char* path) {
  // Looked at before opening, so that a folder, a device or a pipe is never
  // opened at all (opening some of them has effects of its own).
  struct stat before {};
  if (stat(path, &before) != 0 || !is_regular(before)) {
    return -1;
  }
  // Opened without blocking and checked again, in case the name was swapped
  // for a pipe in between: a pipe with no writer would wait for ever.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    return -1;
  }
  struct stat opened {};
  if (fstat(fd, &opened) != 0 || !is_regular(opened)) {
    close(fd);
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

long long read_some(int fd, char* buffer, std::size_t size) {
  const std::size_t asked = size < static_cast<std::size_t>(SSIZE_MAX) ? size : SSIZE_MAX;
  for (;;) {
    const ssize_t got = read(fd, buffer, asked);
    if (got >= 0) {
      return got;
    }
    if (errno != EINTR) {
      return -1;
    }
  }
}

void close_file(int fd) { close(fd); }

}  // namespace data_file_platform
