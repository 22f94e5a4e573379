#include "roster/team_file.h"

#include <cstddef>
#include <istream>
#include <limits>
#include <streambuf>

namespace {

// The name part of an entry: everything after the type code up to the line
// feed. A carriage return right before the line feed belongs to the line end.
// A name's bytes are kept, and a few more so that the roster's cut can see
// whether the character at its limit is whole; the rest of a longer line is
// skipped without being counted, so a line of any length reads in one pass.
// A carriage return past the bytes kept needs no look: the cut drops it
// either way. Returns how many bytes were kept.
constexpr std::size_t kNameBytesKept = kPlayerNameLength + kCutLookahead;

std::size_t read_name_part(std::istream& file, char (&name)[kNameBytesKept]) {
  std::size_t length = 0;
  bool longer = false;
  for (int c = file.get(); c != std::istream::traits_type::eof() && c != '\n'; c = file.get()) {
    if (length == kNameBytesKept) {
      longer = true;
      file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      break;
    }
    name[length++] = static_cast<char>(c);
  }
  if (!longer && length > 0 && name[length - 1] == '\r') {
    --length;
  }
  return length;
}

// Reads a text already in memory without a copy of it.
class TextInPlace : public std::streambuf {
 public:
  explicit TextInPlace(const std::string& text) {
    // The buffer is only ever read: nothing is put back into it.
    char* start = const_cast<char*>(text.data());
    setg(start, start, start + text.size());
  }
};

}  // namespace

void read_team_file(std::istream& file, teammanagement& team) {
  for (int n = 1; n <= kPlayersInTeam; ++n) {
    int type_code = 0;
    char name[kNameBytesKept] = {};
    std::size_t length = 0;
    if (!(file >> type_code)) {
      type_code = 0;
      if (!file.eof()) {
        file.clear();  // not a number: the rest of the line is the name
      }
    }
    if (!file.eof()) {
      length = read_name_part(file, name);
    }
    team.set_player(n, {name, length}, type_code);
    team.reset_player_scores(n);
  }
}

void read_team_file(const std::string& text, teammanagement& team) {
  TextInPlace buffer(text);
  std::istream file(&buffer);
  read_team_file(file, team);
}
