#pragma once
// Text that comes from outside the game (names from a team file or typed in,
// the instruction pages) on its way to the terminal. A control character in
// it could make the terminal do things of its own (set the clipboard, type
// into the game's input, move the cursor, set a scrolling region), so each
// one is shown as '?': the bytes below 0x20 and 0x7F, and the C1 controls,
// both as a lone byte 0x80 to 0x9F and written in UTF-8 (U+0080 to U+009F).
// Every other UTF-8 character passes, so names such as "Zoë" show as they
// are; other bytes that are not part of a UTF-8 character (0xA0 to 0xFF
// standing alone) pass unchanged too.
// In shown_text.cpp; tested in tests/shown_text_test.cpp.

#include <cstddef>
#include <ostream>

namespace console {

/// What the terminal gets in place of a control character.
constexpr char kInPlaceOfControl = '?';

/// A piece of outside text as it will be written.
struct Shown {
  const char* text;
  std::size_t size;
  bool keeps_layout;  // tab, line feed and carriage return pass unchanged
};

/// A team's or a player's name: every control character is written as '?'.
Shown shown(const char* name);

/// An instruction page: as a name, except that tab, line feed and carriage
/// return pass, so the page keeps its lines.
Shown shown_page(const char* text, std::size_t size);

/// The byte the terminal gets in place of c when c stands alone, not as
/// part of a longer UTF-8 character.
char shown_byte(char c, bool keeps_layout);

/// The length of the whole UTF-8 character of two to four bytes that starts
/// text (of size bytes), or 0 when it does not start with one.
std::size_t utf8_character_length(const char* text, std::size_t size);

/// What the terminal gets for the character that starts text (of size > 0
/// bytes): it takes `length` bytes, which either pass as they are or are
/// shown together as one '?'.
struct ShownCharacter {
  std::size_t length;
  bool passes;
};

/// The careful look at one character: a whole UTF-8 character passes unless
/// it is a C1 control; one cut short by the end of the text takes the rest
/// of it; any other byte stands alone (see shown_byte). Writing a text is
/// this, character after character; plain printable ASCII, which always
/// passes, is let through without it.
ShownCharacter shown_character(const char* text, std::size_t size, bool keeps_layout);

/// Writes the text with its control characters shown as '?'. A UTF-8
/// character cut short by the end of the text (a name whose line stops inside
/// one) is shown as one '?', so the terminal never takes the game's next byte as
/// the rest of it.
std::ostream& operator<<(std::ostream& out, const Shown& text);

/// Copies the text to dest as operator<< writes it and gives the bytes
/// copied. Each '?' stands for one byte or more, so the copy is never longer
/// than the text: dest needs room for text.size bytes.
std::size_t copy_shown(const Shown& text, char* dest);

}  // namespace console
