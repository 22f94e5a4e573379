// The single calls on a descriptor on a POSIX system.

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "os/descriptor_platform.h"

namespace os {

long long read_once(int fd, char* buffer, std::size_t size) {
  return read(fd, buffer, size_for_one_call(size));
}

long long write_once(int fd, const char* data, std::size_t size) {
  return write(fd, data, size_for_one_call(size));
}

// poll answers POLLHUP, POLLERR or POLLNVAL whatever it was asked, and
// answers them again at once on every call: none of them is "ready", or a
// pty whose other side has closed would be written to for ever.
Readiness wait_until_ready(int fd, bool for_output) {
  pollfd watch{fd, static_cast<short>(for_output ? POLLOUT : POLLIN), 0};
  if (poll(&watch, 1, -1) < 0) {
    return Readiness::failed;
  }
  const short answer = watch.revents;
  if ((answer & POLLNVAL) != 0) {
    errno = EBADF;
    return Readiness::failed;
  }
  if (!for_output && (answer & POLLIN) != 0) {
    return Readiness::ready;  // what is left is read first, hung up or not
  }
  if ((answer & POLLERR) != 0) {
    errno = EIO;
    return Readiness::failed;
  }
  if ((answer & POLLHUP) != 0) {
    return Readiness::hung_up;
  }
  return Readiness::ready;
}

void discard_typed_ahead(int fd) {
  if (isatty(fd) != 0) {
    static_cast<void>(tcflush(fd, TCIFLUSH));
  }
}

}  // namespace os
