#include "roster/teammanagement.h"

#include <cstddef>

#include "console/shown_text.h"

namespace {

// How much of the text fits in `capacity` bytes without splitting a UTF-8
// character: one that would not fit whole is left out with all after it.
// Any other byte counts as one, as the terminal shows it.
std::size_t whole_characters_within(std::string_view text, std::size_t capacity) {
  std::size_t kept = 0;
  while (kept < text.size()) {
    std::size_t length = console::utf8_character_length(text.data() + kept, text.size() - kept);
    if (length == 0) {
      length = 1;
    }
    if (kept + length > capacity) {
      break;
    }
    kept += length;
  }
  return kept;
}

void copy_cut(char* dest, std::string_view text, int capacity) {
  const std::size_t kept = whole_characters_within(text, static_cast<std::size_t>(capacity));
  for (std::size_t i = 0; i < kept; ++i) {
    dest[i] = text[i] == '\0' ? console::kInPlaceOfControl : text[i];
  }
  dest[kept] = '\0';
}

}  // namespace

std::string_view status_text(int status) {
  switch (status) {
    case PlayerStatus::YetToBat:
      return "";
    case PlayerStatus::NotOut:
      return "Not Out";
    case PlayerStatus::Lbw:
      return "LBW";
    case PlayerStatus::RunOut:
      return "Run Out";
    case PlayerStatus::BowledOut:
      return "Bowled Out";
    case PlayerStatus::CaughtOut:
      return "Caught Out";
    default:
      return "Unknown";
  }
}

// Each text is a whole literal, so its data ends with the NUL a C string needs.
const char* SHOW_STATUS(int status) { return status_text(status).data(); }

// Everything starts at zero so that nothing is ever read unset, even in the
// two-player mode whose roster is never filled.
teammanagement::teammanagement() : team_option(0), t_name{}, players{}, extras(0) {}

// A number outside 1 to 11 names no player (the reads, in the header, give
// 0 or "" for it).
PlayerEntry* teammanagement::entry(int n) {
  return (n >= 1 && n <= kPlayersInTeam) ? &players[n - 1] : nullptr;
}

void teammanagement::Set_Status(int n, int status) {
  if (PlayerEntry* player = entry(n)) {
    player->status = status;
  }
}

void teammanagement::Set_Ball(int n) {
  if (PlayerEntry* player = entry(n)) {
    ++player->balls;
  }
}

void teammanagement::Set_Extra(int amount) { extras += amount; }

int teammanagement::Add_Run(int n, int r) {
  if (PlayerEntry* player = entry(n)) {
    player->runs += r;
  }
  return get_Total();
}

void teammanagement::Set_Out(int n, int status, int m) {
  Set_Status(n, status);
  Set_Status(m, PlayerStatus::NotOut);
}

void teammanagement::set_team_name(std::string_view name) {
  copy_cut(t_name, name, kTeamNameLength);
}

void teammanagement::set_player(int n, std::string_view name, int type_code) {
  if (PlayerEntry* player = entry(n)) {
    copy_cut(player->name, name, kPlayerNameLength);
    player->type_code = type_code;
  }
}

void teammanagement::rename_player(int n, std::string_view name) {
  if (PlayerEntry* player = entry(n)) {
    copy_cut(player->name, name, kPlayerNameLength);
  }
}

void teammanagement::reset_player_scores(int n) {
  if (PlayerEntry* player = entry(n)) {
    player->runs = 0;
    player->status = PlayerStatus::YetToBat;
    player->balls = 0;
  }
}

int teammanagement::get_type_code(int n) const {
  const PlayerEntry* player = entry(n);
  return player != nullptr ? player->type_code : 0;
}
