#include "roster/team_file.h"

#include <istream>

namespace {

// The name part of an entry: everything after the type code up to the line
// feed. A carriage return right before the line feed belongs to the line end.
void read_name_part(std::istream& file, char (&name)[kPlayerNameLength + 1]) {
  // One character beyond the capacity is kept so that a carriage return in
  // that place can still be recognised as part of the line end.
  char kept[kPlayerNameLength + 2] = {};
  int length = 0;
  for (int c = file.get(); c != std::istream::traits_type::eof() && c != '\n'; c = file.get()) {
    if (length < kPlayerNameLength + 1) {
      kept[length] = static_cast<char>(c);
    }
    ++length;
  }
  if (length <= kPlayerNameLength + 1 && length > 0 && kept[length - 1] == '\r') {
    --length;
  }
  if (length > kPlayerNameLength) {
    length = kPlayerNameLength;
  }
  for (int i = 0; i < length; ++i) {
    name[i] = kept[i];
  }
  name[length] = '\0';
}

}  // namespace

void read_team_file(std::istream& file, teammanagement& team) {
  for (int n = 1; n <= kPlayersInTeam; ++n) {
    int type_code = 0;
    char name[kPlayerNameLength + 1] = {};
    if (!(file >> type_code)) {
      type_code = 0;
      if (!file.eof()) {
        file.clear();  // not a number: the rest of the line is the name
      }
    }
    if (!file.eof()) {
      read_name_part(file, name);
    }
    team.set_player(n, name, type_code);
    team.reset_player_scores(n);
  }
}
