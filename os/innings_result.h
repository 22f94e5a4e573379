#pragma once
// How the player's innings ended, told to whatever hosts the game beside
// its console. A console has only the screen, where the result banner
// already says it, so on Linux and Windows nothing is told
// (innings_result.cpp). The browser build hands the numbers to its page,
// which says the result in words and offers it to copy or share
// (innings_result_wasm.cpp); what the console shows is the same on every
// system.

namespace os {

/// How an innings ended.
enum class InningsEnd { Won = 1, Lost = 2, Left = 3 };

/// The innings at its end: the side's total and wickets, the overs and
/// balls bowled, the overs it had (0 or fewer: no limit) and the
/// opponent's score it chased.
struct InningsResult {
  InningsEnd end;
  int total;
  int wickets;
  long long overs;
  int balls;
  int overs_limit;
  int target;
};

/// Tells the host how the innings ended; once a game, before it ends.
void tell_innings_result(const InningsResult& result);

}  // namespace os
