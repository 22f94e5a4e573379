#include "os/terminal_size.h"

namespace os {

// The page keeps every row and column of a ball's screen in view, and under
// Node the game cannot see the console that Node writes to.
std::optional<TerminalSize> output_terminal_size() { return std::nullopt; }

}  // namespace os
