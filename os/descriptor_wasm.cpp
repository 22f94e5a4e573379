// The single calls on a descriptor in the browser build. The standard
// streams have no descriptors of the system behind them: the page (or the
// Node runner) that starts the game hands it the player's bytes and takes
// its output. A read of standard input suspends the game until the host has
// bytes for it. A host that fails throws an error whose code names the
// reason as Node does ("EPIPE", "EISDIR", ...); the game then reports it as
// it would on Linux. Every other descriptor is a data file in Emscripten's
// own file system, read as on POSIX.

#include <emscripten.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "os/descriptor_platform.h"

namespace {

// Waits for Module.cricketRead(size), a promise of at most size bytes of
// standard input (a Uint8Array; empty at the end of input), and copies them
// into buffer.
// While it waits the game has returned to the host's event loop, so the
// runtime is kept alive: without that, the wait would count as the end of
// main and the game would end there. (ASYNCIFY brings in the two calls.)
// Returns the count, 0 at the end of input, or minus the error number.
EM_ASYNC_JS(int, host_read, (char* buffer, int size), {
  runtimeKeepalivePush();
  try {
    const bytes = await Module.cricketRead(size);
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

bool is_host_stream(int fd) { return fd >= os::kStandardInput && fd <= os::kStandardError; }

}  // namespace

namespace os {

// Of the host's streams the game reads standard input alone: every other
// read is of a data file.
long long read_once(int fd, char* buffer, std::size_t size) {
  if (fd != os::kStandardInput) {
    return read(fd, buffer, size_for_one_call(size));
  }
  const int got = host_read(buffer, static_cast<int>(size_for_one_call(size)));
  if (got < 0) {
    errno = -got;
    return -1;
  }
  return got;
}

long long write_once(int fd, const char* data, std::size_t size) {
  if (!is_host_stream(fd)) {
    return write(fd, data, size_for_one_call(size));
  }
  const int part = static_cast<int>(size_for_one_call(size));
  const int error = host_write(fd, data, part);
  if (error != 0) {
    errno = error;
    return -1;
  }
  return part;
}

// The host's streams never leave a read or a write waiting to be made
// again, and nothing else here can be waited on: a data file whose read
// would wait is refused. The call's own error (EAGAIN) stands, so the game
// reports the host's reason.
Readiness wait_until_ready(int /*fd*/, bool /*for_output*/) { return Readiness::failed; }

// Nothing asks for it: no window closes with the game here.
void discard_typed_ahead(int /*fd*/) {}

}  // namespace os
