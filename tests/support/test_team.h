#pragma once
// A side of eleven for tests that play an innings without the team dialogue.

#include <array>
#include <string>

#include "roster/teammanagement.h"

namespace testing_support {

/// The names of the eleven players, in batting order.
using PlayerNames = std::array<std::string, kPlayersInTeam>;

/// "WORD 1" to "WORD 11".
PlayerNames numbered_players(const std::string& word);

/// A side called `team_name` of these players, each of type code 1, with
/// no runs, balls or extras yet and everyone yet to bat.
teammanagement side_of_eleven(const std::string& team_name, const PlayerNames& names);

}  // namespace testing_support
