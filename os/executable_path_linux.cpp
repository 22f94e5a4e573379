// Linux keeps the running program's path as the link /proc/self/exe. When
// the link cannot be read (no /proc mounted, or a path longer than the
// system can give back) there is no path, and the game then looks for its
// pages and team files in the working directory alone. Nor is there one
// when the game was started through the dynamic loader
// (`/lib64/ld-linux-x86-64.so.2 /usr/games/cricket`): the link then leads
// to the loader, and a folder beside the loader is not the game's.

#include "os/executable_path_linux.h"

#include <link.h>
#include <sys/auxv.h>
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

namespace {

// Whether the first object the loader lists, the program, names a loader
// (PT_INTERP): a program linked statically has none.
int names_a_loader(dl_phdr_info* info, std::size_t /*size*/, void* answer) {
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    if (info->dlpi_phdr[i].p_type == PT_INTERP) {
      *static_cast<bool*>(answer) = true;
    }
  }
  return 1;
}

// The system started the loader itself, which then loaded the game: a
// program that names a loader was started with one loaded beside it, whose
// place the system gives as AT_BASE; started as a program, the loader has
// no such place.
bool started_through_loader() {
  bool dynamic = false;
  dl_iterate_phdr(names_a_loader, static_cast<void*>(&dynamic));
  return dynamic && getauxval(AT_BASE) == 0;
}

}  // namespace

std::filesystem::path executable_path() {
  if (started_through_loader()) {
    return {};
  }
  return link_target("/proc/self/exe");
}

}  // namespace os
