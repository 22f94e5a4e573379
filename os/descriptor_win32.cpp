// The single calls on a descriptor on Windows. Standard input stays in text
// mode, so a line typed at the console ends in a single line feed as on
// Linux; standard output was put in binary mode at start, so the game's line
// ends reach the screen as they are written; data files are opened in
// binary mode.

#include <io.h>

#include <climits>
#include <cstddef>

#include "os/descriptor_platform.h"

namespace descriptor_platform {
namespace {

unsigned int chunk(std::size_t size) {
  return size < static_cast<std::size_t>(INT_MAX) ? static_cast<unsigned int>(size)
                                                  : static_cast<unsigned int>(INT_MAX);
}

}  // namespace

long long read_once(int fd, char* buffer, std::size_t size) {
  return _read(fd, buffer, chunk(size));
}

long long write_once(int fd, const char* data, std::size_t size) {
  return _write(fd, data, chunk(size));
}

// The C runtime's descriptors always block: there is nothing to wait on, and
// errno keeps what the read or write said.
bool wait_until_ready(int /*fd*/, bool /*for_output*/) { return false; }

}  // namespace descriptor_platform
