#pragma once
// The last question before a window that closes with the game: a console
// that Explorer opened for the game alone, or the terminal that a Linux
// desktop opened from the game's menu entry, takes the result banner with
// it when the game ends. The same words and the same wait on Linux and
// Windows (closing_wait.cpp); the browser build has no such window
// (closing_wait_wasm.cpp).

namespace os {

/// Asks for Enter before the game ends, at every end that goes through the
/// program's exit: its last banner, the end of input, a file it needs and
/// cannot use, a stream that fails, memory that runs out. (A signal that
/// ends it, Ctrl-C or a terminal that hangs up, ends it at once and asks
/// nothing.) Throws away what was typed ahead at a terminal or a console,
/// writes "Press Enter to close this window." and, when that could be
/// written, waits for a line end, or for input to end or fail. Asking more
/// than once asks once.
void wait_for_enter_at_exit();

}  // namespace os
