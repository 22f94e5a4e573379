// A system that is neither Linux nor Windows is not asked where the running
// program lies: the game then looks for its pages and team files in the
// working directory alone.

#include "os/executable_path.h"

namespace os {

std::filesystem::path executable_path() { return {}; }

}  // namespace os
