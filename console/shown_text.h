#pragma once
// Text that comes from outside the game (names from a team file or typed in,
// the instruction pages) on its way to the terminal. A control byte in it
// could make the terminal do things of its own (set the clipboard, type
// into the game's input, move the cursor), so each one is shown as '?'.
// Bytes from 0x80 up pass, so names in UTF-8 show as they are.

#include <cstddef>
#include <ostream>

namespace console {

/// A piece of outside text as it will be written.
struct Shown {
  const char* text;
  std::size_t size;
  bool keeps_layout;  // tab, line feed and carriage return pass unchanged
};

/// A team's or a player's name: every byte below 0x20 and the byte 0x7F
/// are written as '?'.
Shown shown(const char* name);

/// A block of an instruction page: as a name, except that tab, line feed and
/// carriage return pass, so the page keeps its lines.
Shown shown_page(const char* text, std::size_t size);

/// The byte the terminal gets in place of c.
char shown_byte(char c, bool keeps_layout);

std::ostream& operator<<(std::ostream& out, const Shown& text);

}  // namespace console
