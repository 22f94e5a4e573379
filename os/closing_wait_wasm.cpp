// The browser build's side of the closing wait: no window closes with the
// game there. The page keeps its screen and offers a new game, and Node's
// terminal stays open when the game ends, so there is nothing to wait for.
// (Nor could the game wait here: a read made while the program is ending
// cannot pause the browser build's game for its keys.)

#include "os/closing_wait.h"

namespace os {

void wait_for_enter_at_exit() {}

}  // namespace os
