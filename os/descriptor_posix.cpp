// The single calls on a descriptor on a POSIX system.

#include <poll.h>
#include <unistd.h>

#include <cstddef>

#include "os/descriptor_platform.h"

namespace descriptor_platform {

long long read_once(int fd, char* buffer, std::size_t size) {
  return read(fd, buffer, size_for_one_call(size));
}

long long write_once(int fd, const char* data, std::size_t size) {
  return write(fd, data, size_for_one_call(size));
}

bool wait_until_ready(int fd, bool for_output) {
  pollfd watch{fd, static_cast<short>(for_output ? POLLOUT : POLLIN), 0};
  return poll(&watch, 1, -1) >= 0;
}

}  // namespace descriptor_platform
