#pragma once
// The console window's size as terminal_size_win32.cpp reads it from what
// the console says of its screen buffer, apart from the call, so that a
// test can give it the buffers of consoles that wine does not have: Windows
// 10 opens Command Prompt with a buffer of 9001 rows behind a window of 30.
// Defined in terminal_size_win32.cpp.

#include <windows.h>

#include <optional>

#include "os/terminal_size.h"

namespace os {

/// The rows and columns of the window, not of its buffer; nothing for a
/// window of no size.
std::optional<TerminalSize> window_size(const CONSOLE_SCREEN_BUFFER_INFO& info);

}  // namespace os
