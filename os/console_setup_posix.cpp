#include "os/console_setup.h"

// A terminal takes the game's bytes as they are and reads the clear
// sequence itself.

namespace os {

void prepare_console() {}

bool clear_through_console_api() { return false; }

}  // namespace os
