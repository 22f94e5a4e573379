// Linux keeps the running program's path as the link /proc/self/exe. When
// the link cannot be read (no /proc mounted) there is no path, and the game
// then looks for its pages and team files in the working directory alone.

#include "os/executable_path_linux.h"

#include <unistd.h>

#include <string>

#include "os/executable_path.h"

namespace os {

std::filesystem::path link_target(const char* link) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = readlink(link, target.data(), target.size());
    if (length < 0) {
      return {};
    }
    // readlink does not say when it had to cut the path: only a path that
    // left room to spare is known to be whole.
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

std::filesystem::path executable_path() { return link_target("/proc/self/exe"); }

}  // namespace os
