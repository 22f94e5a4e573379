#include <sys/ioctl.h>
#include <unistd.h>

#include "os/descriptor_platform.h"
#include "os/terminal_size.h"

namespace os {

// A terminal that answers 0 rows or columns (a serial line) does not know
// its size.
std::optional<TerminalSize> output_terminal_size() {
  winsize size{};
  if (isatty(kStandardOutput) == 0 || ioctl(kStandardOutput, TIOCGWINSZ, &size) != 0 ||
      size.ws_row == 0 || size.ws_col == 0) {
    return std::nullopt;
  }
  return TerminalSize{size.ws_row, size.ws_col};
}

}  // namespace os
