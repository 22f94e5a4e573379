// The raw reads and writes of the standard streams in the browser build.
// There are no descriptors to read: the page (or the Node runner) that
// starts the game hands it the player's bytes and takes its output. A read
// suspends the game until the host has bytes for it. A host that fails
// throws an error whose code names the reason as Node does ("EPIPE",
// "EISDIR", ...); the game then reports it as it would on Linux.

#include <emscripten.h>

#include <cerrno>
#include <climits>

#include "console/standard_streams_platform.h"

namespace {

// Waits for Module.cricketRead(fd, size), a promise of at most size bytes
// (a Uint8Array; empty at the end of input), and copies them into buffer.
// While it waits the game has returned to the host's event loop, so the
// runtime is kept alive: without that, the wait would count as the end of
// main and the game would end there. (ASYNCIFY brings in the two calls.)
// Returns the count, 0 at the end of input, or minus the error number.
EM_ASYNC_JS(int, host_read, (int fd, char* buffer, int size), {
  runtimeKeepalivePush();
  try {
    const bytes = await Module.cricketRead(fd, size);
    const count = Math.min(bytes.length, size);
    HEAPU8.set(bytes.subarray(0, count), buffer);
    return count;
  } catch (failure) {
    return -(ERRNO_CODES[failure.code] || ERRNO_CODES.EIO);
  } finally {
    runtimeKeepalivePop();
  }
});

// Hands size bytes to Module.cricketWrite(fd, bytes): 0, or the error
// number when the host could not take them.
EM_JS(int, host_write, (int fd, const char* data, int size), {
  try {
    Module.cricketWrite(fd, HEAPU8.slice(data, data + size));
    return 0;
  } catch (failure) {
    return ERRNO_CODES[failure.code] || ERRNO_CODES.EIO;
  }
});

int chunk(std::size_t size) {
  return size < static_cast<std::size_t>(INT_MAX) ? static_cast<int>(size) : INT_MAX;
}

}  // namespace

namespace standard_streams_platform {

long long read_some(int fd, char* buffer, std::size_t size) {
  const int got = host_read(fd, buffer, chunk(size));
  if (got < 0) {
    errno = -got;
    return -1;
  }
  return got;
}

bool write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const int part = chunk(size);
    const int error = host_write(fd, data, part);
    if (error != 0) {
      errno = error;
      return false;
    }
    data += part;
    size -= static_cast<std::size_t>(part);
  }
  return true;
}

}  // namespace standard_streams_platform
