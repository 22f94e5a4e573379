#include "os/descriptor_io.h"

#include <cerrno>

#include "os/descriptor_platform.h"

namespace descriptor_io {
namespace {

// After a call failed with `error`: true when it is worth making again.
// A descriptor left non-blocking by an earlier program says "not yet"
// instead of waiting, so it is waited on here; a wait cut short by a signal
// counts as over, and the call finds out again.
bool goes_on_after(int error, int fd, bool for_output, const SystemCalls& calls) {
  if (error == EINTR) {
    return true;
  }
  if (error != EAGAIN && error != EWOULDBLOCK) {
    return false;
  }
  return calls.wait_until_ready(fd, for_output) || errno == EINTR;
}

// The one read loop; `waits` says whether a descriptor that has nothing
// yet is waited on or the read ends there.
long long read_retrying(int fd, char* buffer, std::size_t size, bool waits,
                        const SystemCalls& calls) {
  for (;;) {
    const long long got = calls.read_once(fd, buffer, size);
    if (got >= 0) {
      return got;
    }
    if (errno == EINTR) {
      continue;
    }
    if (!waits || !goes_on_after(errno, fd, false, calls)) {
      return -1;  // errno says why: the read's error, or the wait's
    }
  }
}

}  // namespace

const SystemCalls& system_calls() {
  static const SystemCalls calls{descriptor_platform::read_once, descriptor_platform::write_once,
                                 descriptor_platform::wait_until_ready};
  return calls;
}

long long read_some(int fd, char* buffer, std::size_t size, const SystemCalls& calls) {
  return read_retrying(fd, buffer, size, true, calls);
}

long long read_some_without_waiting(int fd, char* buffer, std::size_t size,
                                    const SystemCalls& calls) {
  return read_retrying(fd, buffer, size, false, calls);
}

bool write_rest(int fd, const char* data, std::size_t size, long long put,
                const SystemCalls& calls) {
  for (;;) {
    if (put > 0) {
      data += put;
      size -= static_cast<std::size_t>(put);
    } else if (put == 0) {
      errno = EIO;  // a write that takes nothing would be made for ever
      return false;
    } else if (!goes_on_after(errno, fd, true, calls)) {
      return false;
    }
    if (size == 0) {
      return true;
    }
    put = calls.write_once(fd, data, size);
  }
}

}  // namespace descriptor_io
