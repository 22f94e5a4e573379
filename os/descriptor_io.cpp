#include "os/descriptor_io.h"

#include <cerrno>

#include "os/descriptor_platform.h"

namespace os {
namespace {

// What to do after a call failed with `error`.
enum class Next { again, hung_up, fail };

// A descriptor left non-blocking by an earlier program says "not yet"
// instead of waiting, so it is waited on here; a wait cut short by a signal
// counts as over, and the call finds out again. A descriptor whose other
// end has gone is never waited on again: poll says so at once, every time.
Next after_failure(int error, int fd, bool for_output, const SystemCalls& calls) {
  if (error == EINTR) {
    return Next::again;
  }
  if (error != EAGAIN && error != EWOULDBLOCK) {
    return Next::fail;
  }
  switch (calls.wait_until_ready(fd, for_output)) {
    case Readiness::ready:
      return Next::again;
    case Readiness::hung_up:
      return Next::hung_up;
    case Readiness::failed:
      break;
  }
  return errno == EINTR ? Next::again : Next::fail;
}

// The one read loop; `waits` says whether a descriptor that has nothing
// yet is waited on or the read ends there.
long long read_some_retrying(int fd, char* buffer, std::size_t size, bool waits,
                             const SystemCalls& calls) {
  for (;;) {
    const long long got = calls.read_once(fd, buffer, size);
    if (got >= 0) {
      return got;
    }
    if (errno == EINTR) {
      continue;
    }
    if (!waits) {
      return -1;
    }
    switch (after_failure(errno, fd, false, calls)) {
      case Next::again:
        continue;
      case Next::hung_up:
        return 0;  // nothing is left to read, and nothing more can come
      case Next::fail:
        return -1;  // errno says why: the read's error, or the wait's
    }
  }
}

}  // namespace

const SystemCalls& system_calls() {
  static const SystemCalls calls{read_once, write_once, wait_until_ready};
  return calls;
}

long long read_some(int fd, char* buffer, std::size_t size, const SystemCalls& calls) {
  return read_some_retrying(fd, buffer, size, true, calls);
}

long long read_some_without_waiting(int fd, char* buffer, std::size_t size,
                                    const SystemCalls& calls) {
  return read_some_retrying(fd, buffer, size, false, calls);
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
    } else {
      switch (after_failure(errno, fd, true, calls)) {
        case Next::again:
          break;
        case Next::hung_up:
          errno = EIO;  // as a write to a terminal that has hung up says
          return false;
        case Next::fail:
          return false;
      }
    }
    if (size == 0) {
      return true;
    }
    put = calls.write_once(fd, data, size);
  }
}

}  // namespace os
