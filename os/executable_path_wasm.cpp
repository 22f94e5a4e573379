// The browser build has no program file on a disk. Its pages and team files
// are built into the program, in a folder of its in-memory file system laid
// out like an installed game: the build names the program's place there
// (CRICKET_PROGRAM_FILE), and the data folder lies beside it as installed.

#include "os/executable_path.h"

#ifndef CRICKET_PROGRAM_FILE
#error "CRICKET_PROGRAM_FILE must name the program's place in the in-memory file system"
#endif

namespace os {

std::filesystem::path executable_path() { return CRICKET_PROGRAM_FILE; }

}  // namespace os
