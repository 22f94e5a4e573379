/*
 * Builds a team in memory: one function makes the numbered names, the other stores such an array
 * in a side and resets its scores and extras.
 */
#include "tests/support/test_team.h"

namespace testing_support {

PlayerNames numbered_players(const std::string& word) {
  PlayerNames names;
  for (int n = 1; n <= kPlayersInTeam; ++n) {
    names[static_cast<std::size_t>(n - 1)] = word + " " + std::to_string(n);
  }
  return names;
}

teammanagement side_of_eleven(const std::string& team_name, const PlayerNames& names) {
  teammanagement team;
  team.set_team_name(team_name.c_str());
  for (int n = 1; n <= kPlayersInTeam; ++n) {
    // Players count from 1 but the array from 0, so player 11 takes names[10].
    team.set_player(n, names[static_cast<std::size_t>(n - 1)].c_str(), 1);
    team.reset_player_scores(n);
  }
  team.reset_extras();
  return team;
}

}  // namespace testing_support
