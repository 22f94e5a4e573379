#pragma once
// Where the running game's own program file lies. It is the one thing about
// the game's files that only the operating system can tell, so each system
// answers it in its own small file beside this one: _linux, _win32, _wasm
// (the browser build's place in its in-memory file system) and _other,
// which cannot tell, for every other system.
// In executable_path_linux.cpp, executable_path_win32.cpp,
// executable_path_wasm.cpp and executable_path_other.cpp.

#include <filesystem>

namespace os {

/// The full path of the running program file, or an empty path when the
/// system cannot tell.
std::filesystem::path executable_path();

}  // namespace os
