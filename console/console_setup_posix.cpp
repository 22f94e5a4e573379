#include "console/console_setup.h"

// A terminal takes the game's bytes as they are and reads the clear
// sequence itself.

namespace console {

void prepare_console() {}

bool clear_through_console_api() { return false; }

}  // namespace console
