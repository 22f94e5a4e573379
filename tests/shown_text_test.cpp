// Outside text on its way to the terminal: control bytes shown as '?'.

#include "console/shown_text.h"

#include <sstream>
#include <string>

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
    {0x80, '\x80', '\x80'},  // from here on bytes pass, so UTF-8 shows
    {0x9B, '\x9B', '\x9B'},  //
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

TEST(ShownText, OnlyTheThirtyThreeControlBytesChange) {
  int changed_in_names = 0;
  int changed_in_pages = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    changed_in_names += shown_byte(c, false) != c ? 1 : 0;
    changed_in_pages += shown_byte(c, true) != c ? 1 : 0;
  }
  EXPECT_EQ(changed_in_names, 33);  // 0x00 to 0x1F and 0x7F
  EXPECT_EQ(changed_in_pages, 30);  // the same but tab, line feed and carriage return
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

TEST(ShownText, APageKeepsItsLinesAndLosesItsEscapes) {
  const std::string page = "Line one\r\n\tTabbed \x1b[31mred\x1b[0m\n";
  EXPECT_EQ(written(shown_page(page.data(), page.size())), "Line one\r\n\tTabbed ?[31mred?[0m\n");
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

}  // namespace
