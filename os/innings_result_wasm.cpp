// The browser build tells its page the innings' result as numbers, through
// Module.cricketResult, where the page has one (the Node runner has none).
// The page words the result itself; the numbers come from the game, so the
// page never reads them off the screen.

#include <emscripten.h>

#include "os/innings_result.h"

namespace {

// Calls Module.cricketResult(end, total, wickets, overs, balls, oversLimit,
// target), end as "won", "lost" or "left"; the overs as a double, which
// holds any count a game reaches.
EM_JS(void, host_result,
      (int end, int total, int wickets, double overs, int balls, int overs_limit, int target), {
        if (Module.cricketResult) {
          Module.cricketResult([ "", "won", "lost", "left" ][end], total, wickets, overs, balls,
                               overs_limit, target);
        }
      });

}  // namespace

namespace os {

void tell_innings_result(const InningsResult& result) {
  host_result(static_cast<int>(result.end), result.total, result.wickets,
              static_cast<double>(result.overs), result.balls, result.overs_limit, result.target);
}

}  // namespace os
