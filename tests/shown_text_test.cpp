// Outside text on its way to the terminal: control characters shown as '?'.

#include "console/shown_text.h"

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {
using console::shown;
using console::shown_byte;
using console::shown_page;

struct ByteCase {
  unsigned char byte;
  char in_a_name;
  char in_a_page;
};

const ByteCase kBytes[] = {
    {0x00, '?', '?'},        // NUL
    {0x01, '?', '?'},        //
    {0x07, '?', '?'},        // the bell, which also ends a terminal command
    {0x08, '?', '?'},        // backspace
    {0x09, '?', '\t'},       // tab
    {0x0A, '?', '\n'},       // line feed
    {0x0B, '?', '?'},        //
    {0x0C, '?', '?'},        //
    {0x0D, '?', '\r'},       // carriage return
    {0x1B, '?', '?'},        // escape
    {0x1F, '?', '?'},        // the last control byte
    {0x20, ' ', ' '},        // blank, the first printable byte
    {'A', 'A', 'A'},         //
    {'?', '?', '?'},         //
    {0x7E, '~', '~'},        // the last printable byte below 0x7F
    {0x7F, '?', '?'},        // delete
    {0x80, '?', '?'},        // the first C1 control, standing alone
    {0x9B, '?', '?'},        // CSI to a terminal that reads 8-bit controls
    {0x9F, '?', '?'},        // the last C1 control
    {0xA0, '\xA0', '\xA0'},  // from here on a lone byte passes
    {0xC3, '\xC3', '\xC3'},  //
    {0xFF, '\xFF', '\xFF'},  //
};

TEST(ShownText, EachByteOfANameAndOfAPage) {
  for (const ByteCase& c : kBytes) {
    const char byte = static_cast<char>(c.byte);
    EXPECT_EQ(shown_byte(byte, false), c.in_a_name) << "byte " << int{c.byte};
    EXPECT_EQ(shown_byte(byte, true), c.in_a_page) << "byte " << int{c.byte};
  }
}

TEST(ShownText, OnlyTheSixtyFiveControlBytesChange) {
  int changed_in_names = 0;
  int changed_in_pages = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    changed_in_names += shown_byte(c, false) != c ? 1 : 0;
    changed_in_pages += shown_byte(c, true) != c ? 1 : 0;
  }
  EXPECT_EQ(changed_in_names, 65);  // 0x00 to 0x1F, 0x7F and 0x80 to 0x9F
  EXPECT_EQ(changed_in_pages, 62);  // the same but tab, line feed and carriage return
}

std::string written(const console::Shown& text) {
  std::ostringstream out;
  out << text;
  return out.str();
}

TEST(ShownText, ANameWithEscapeSequencesCannotReachTheTerminal) {
  EXPECT_EQ(written(shown("\x1b]52;c;aGk=\x07 Clip")), "?]52;c;aGk=? Clip");
  EXPECT_EQ(written(shown("\x1b[6n\x1b[2J\tTab\r\n")), "?[6n?[2J?Tab??");
  EXPECT_EQ(written(shown(" Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m")),
            " Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m");
  EXPECT_EQ(written(shown(" Sachin Tendulkar")), " Sachin Tendulkar");
  EXPECT_EQ(written(shown("")), "");
}

// Bytes of every range, in the middle of a name (between 'a' and 'z'), so
// that no character is cut short by the end of the text.
struct SequenceCase {
  const char* label;
  const char* bytes;
  const char* shown;
};

const SequenceCase kSequences[] = {
    {"U+0080, the first C1 control in UTF-8", "\xC2\x80", "?"},
    {"U+009B, CSI", "\xC2\x9B", "?"},
    {"U+009F, the last C1 control", "\xC2\x9F", "?"},
    {"U+00A0, the first character after them", "\xC2\xA0", "\xC2\xA0"},
    {"two C1 controls in a row", "\xC2\x9B\xC2\x9D", "??"},
    {"lone 0x80", "\x80", "?"},
    {"lone 0x9B", "\x9B", "?"},
    {"lone 0x9F", "\x9F", "?"},
    {"lone 0xA0", "\xA0", "\xA0"},
    {"lone 0xBF", "\xBF", "\xBF"},
    {"0xC2 before a byte that cannot follow it", "\xC2\x41", "\xC2\x41"},
    {"0xC2 before a delete", "\xC2\x7F", "\xC2?"},
    {"e acute", "\xC3\xA9", "\xC3\xA9"},
    {"A macron, its second byte 0x80", "\xC4\x80", "\xC4\x80"},
    {"a three-byte character ending in 0x9B", "\xE2\x80\x9B", "\xE2\x80\x9B"},
    {"a four-byte character, the cricket bat", "\xF0\x9F\x8F\x8F", "\xF0\x9F\x8F\x8F"},
    {"U+009B written overlong in two bytes", "\xC0\x9B", "\xC0?"},
    {"U+009B written overlong in three bytes", "\xE0\x82\x9B", "\xE0??"},
    {"ESC written overlong in four bytes", "\xF0\x80\x80\x9B", "\xF0???"},
    {"a three-byte character ending in 0xBF, its second byte 0x80", "\xE1\x80\xBF", "\xE1\x80\xBF"},
    {"a surrogate", "\xED\xA0\x80", "\xED\xA0?"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", "\xF4???"},
    {"a lead byte that begins nothing", "\xF5\x80", "\xF5?"},
    {"a three-byte character cut short inside", "\xE2\x80z", "\xE2?z"},
};

TEST(ShownText, UTF8CharactersPassAndC1ControlsDoNot) {
  for (const SequenceCase& c : kSequences) {
    const std::string name = std::string("a") + c.bytes + "z";
    const std::string expected = std::string("a") + c.shown + "z";
    EXPECT_EQ(written(shown(name.c_str())), expected) << c.label;
    EXPECT_EQ(written(shown_page(name.data(), name.size())), expected) << c.label;
  }
}

TEST(ShownText, NamesThatDroveTheTerminalShowTheirControlsAsQuestionMarks) {
  EXPECT_EQ(written(shown("Vik\xC2\x9B"
                          "2J\xC2\x9B"
                          "1;1HHACKED")),
            "Vik?2J?1;1HHACKED");
  EXPECT_EQ(written(shown("Vikram\xC2\x9B"
                          "1;3r")),
            "Vikram?1;3r");
  EXPECT_EQ(written(shown("Vik\x9B"
                          "2J\x9B"
                          "1;1H")),
            "Vik?2J?1;1H");
}

// A name that ends inside a character (a team file's line that stops there)
// shows the part it has as one '?'.
TEST(ShownText, ACharacterCutShortByTheEndShowsAsOneQuestionMark) {
  const SequenceCase cases[] = {
      {"the first byte of e acute", "Zo\xC3", "Zo?"},
      {"the first byte of U+009B", "Vik\xC2", "Vik?"},
      {"two bytes of three", "a\xE2\x80", "a?"},
      {"three bytes of four", "a\xF0\x9F\x8F", "a?"},
      {"a whole character at the end", "Zo\xC3\xAB", "Zo\xC3\xAB"},
      {"a lone 0xA0 at the end is no cut character", "a\xA0", "a\xA0"},
      {"a lone lead byte that could not begin this", "a\xE0\x80", "a\xE0?"},
  };
  for (const SequenceCase& c : cases) {
    EXPECT_EQ(written(shown(c.bytes)), c.shown) << c.label;
  }
  const std::string page = "page\n\xE2\x80";
  EXPECT_EQ(written(shown_page(page.data(), page.size())), "page\n?");
}

TEST(ShownText, UTF8CharacterLength) {
  EXPECT_EQ(console::utf8_character_length("\xC3\xA9", 2), 2U);
  EXPECT_EQ(console::utf8_character_length("\xC3\xA9", 1), 0U);
  EXPECT_EQ(console::utf8_character_length("\xE2\x80\x9B", 3), 3U);
  EXPECT_EQ(console::utf8_character_length("\xF0\x9F\x8F\x8F", 4), 4U);
  EXPECT_EQ(console::utf8_character_length("A", 1), 0U);
  EXPECT_EQ(console::utf8_character_length("\x9B", 1), 0U);
  EXPECT_EQ(console::utf8_character_length("", 0), 0U);
}

TEST(ShownText, APageKeepsItsLinesAndLosesItsEscapes) {
  const std::string page = "Line one\r\n\tTabbed \x1b[31mred\x1b[0m\n";
  EXPECT_EQ(written(shown_page(page.data(), page.size())), "Line one\r\n\tTabbed ?[31mred?[0m\n");
}

TEST(ShownText, CharactersOfSeveralBytesComeOutWholeAcrossTheChunks) {
  std::string page;
  std::string expected;
  for (int i = 0; i < 300; ++i) {
    page += "\xC3\xA9";
    expected += "\xC3\xA9";
  }
  page += "\xC2\x9B";
  expected += "?";
  for (int i = 0; i < 400; ++i) {
    page += "\xE2\x80\x9B\xF0\x9F\x8F\x8F";
    expected += "\xE2\x80\x9B\xF0\x9F\x8F\x8F";
  }
  EXPECT_EQ(written(shown_page(page.data(), page.size())), expected);
}

TEST(ShownText, ALongBlockComesOutWholeAcrossItsChunks) {
  // Long enough to be written in several pieces; a control byte sits on
  // every hundredth place, the edges of the pieces included.
  std::string page(5000, 'p');
  std::string expected(5000, 'p');
  for (std::size_t at = 0; at < page.size(); at += 100) {
    page[at] = '\x1b';
    expected[at] = '?';
  }
  page[511] = '\x01';
  expected[511] = '?';
  page[512] = '\n';
  expected[512] = '\n';
  EXPECT_EQ(written(shown_page(page.data(), page.size())), expected);
}

// The careful path alone: the text character by character, with no quick
// way for plain ASCII, as the writer must come out.
std::string written_carefully(const console::Shown& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size) {
    const console::ShownCharacter character =
        console::shown_character(text.text + i, text.size - i, text.keeps_layout);
    out += character.passes ? std::string(text.text + i, character.length) : std::string("?");
    i += character.length;
  }
  return out;
}

// The copy into a line, into room of exactly the text's size, with a guard
// byte after it that must stay as it was.
std::string appended(const console::Shown& text) {
  std::string room(text.size + 1, '#');
  const std::size_t copied = console::copy_shown(text, room.data());
  EXPECT_LE(copied, text.size);
  EXPECT_EQ(room.back(), '#') << "copied past the room the text gives";
  return room.substr(0, copied);
}

// The writer, to a stream and to a line, against the careful path; a name
// and a page of the same bytes. Gives the name as written.
std::string expect_as_carefully(const std::string& bytes) {
  for (const bool page : {false, true}) {
    const console::Shown text = page ? shown_page(bytes.data(), bytes.size())
                                     : console::Shown{bytes.data(), bytes.size(), false};
    const std::string careful = written_carefully(text);
    EXPECT_EQ(written(text), careful)
        << (page ? "page " : "name ") << testing::PrintToString(bytes);
    EXPECT_EQ(appended(text), careful)
        << (page ? "page " : "name ") << testing::PrintToString(bytes);
  }
  return written(console::Shown{bytes.data(), bytes.size(), false});
}

// Every byte value, and every pair of them, alone, among plain letters, at
// the start and at the end of a text, and at each place of a longer one.
TEST(ShownText, EveryByteAndEveryPairComeOutAsTheCarefulPathWritesThem) {
  int changed_between_letters = 0;
  for (int first = 0; first < 256; ++first) {
    const std::string b(1, static_cast<char>(first));
    expect_as_carefully(b);
    expect_as_carefully(b + "Plain name");
    expect_as_carefully("Plain name" + b);
    const std::string between = expect_as_carefully("ab" + b + "cd");
    changed_between_letters += between != "ab" + b + "cd" ? 1 : 0;
    for (std::size_t at = 0; at < 17; ++at) {  // at each place of two words of plain text
      std::string line = "Seventeen letters";
      line[at] = b[0];
      expect_as_carefully(line);
    }
    for (int second = 0; second < 256; ++second) {
      const std::string pair = b + static_cast<char>(second);
      expect_as_carefully(pair);
      expect_as_carefully("Zo" + pair + "e");
    }
  }
  EXPECT_EQ(changed_between_letters, 65);  // 0x00 to 0x1F, 0x7F and 0x80 to 0x9F
}

// Random texts from a fixed seed, their bytes drawn mostly from the kinds
// that begin or continue a character: plain ASCII, controls, C1 bytes,
// continuation bytes and lead bytes, with runs of plain text between.
TEST(ShownText, RandomTextsComeOutAsTheCarefulPathWritesThem) {
  std::mt19937 random(20251221U);
  const auto draw = [&random](std::uint32_t below) {
    return static_cast<std::uint32_t>(random() % below);
  };
  const unsigned char kKinds[][2] = {
      {0x20, 0x7E}, {0x00, 0x1F}, {0x7F, 0x7F}, {0x80, 0x9F},
      {0xA0, 0xBF}, {0xC0, 0xDF}, {0xE0, 0xEF}, {0xF0, 0xFF},
  };
  for (int t = 0; t < 3000; ++t) {
    std::string text;
    const std::uint32_t length = draw(120);
    while (text.size() < length) {
      const auto* kind = kKinds[draw(sizeof kKinds / sizeof kKinds[0])];
      const std::uint32_t repeat = kind[0] == 0x20 ? 1 + draw(12) : 1;
      for (std::uint32_t k = 0; k < repeat; ++k) {
        text += static_cast<char>(kind[0] + draw(kind[1] - kind[0] + 1U));
      }
    }
    expect_as_carefully(text);
  }
}

// A name whose controls and characters sit between runs of plain text.
TEST(ShownText, PlainRunsAndTheCharactersBetweenThem) {
  EXPECT_EQ(written(shown("Run one\x1b[2Jrun two\xC3\xA9run\xC2\x9Bthree\x7F")),
            "Run one?[2Jrun two\xC3\xA9run?three?");
  EXPECT_EQ(written(shown("\x01\x02plain\x03")), "??plain?");
  EXPECT_EQ(written(shown("plain\xE2\x80")), "plain?");
  const std::string page = "\tTab\r\nline\x1b\n";
  EXPECT_EQ(written(shown_page(page.data(), page.size())), "\tTab\r\nline?\n");
}

}  // namespace
