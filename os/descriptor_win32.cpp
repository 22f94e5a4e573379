// The single calls on a descriptor on Windows. Standard input stays in text
// mode, so a line typed at the console ends in a single line feed as on
// Linux; standard output was put in binary mode at start, so the game's line
// ends reach the screen as they are written; data files are opened in
// binary mode.

#include <io.h>

#include <cstddef>

#include "os/descriptor_platform.h"

namespace descriptor_platform {
namespace {

unsigned int count_for_one_call(std::size_t size) {
  return static_cast<unsigned int>(size_for_one_call(size));
}

}  // namespace

long long read_once(int fd, char* buffer, std::size_t size) {
  return _read(fd, buffer, count_for_one_call(size));
}

long long write_once(int fd, const char* data, std::size_t size) {
  return _write(fd, data, count_for_one_call(size));
}

// The C runtime's descriptors always block: there is nothing to wait on, and
// errno keeps what the read or write said.
bool wait_until_ready(int /*fd*/, bool /*for_output*/) { return false; }

}  // namespace descriptor_platform
