// Keys typed at a Windows console, as UTF-16 units in the reads the console
// gave them in, and the bytes the game reads from them: UTF-8, a line feed
// for each line end, the end of input for a line begun with Ctrl-Z, and
// nothing lost where a read cut a pair, a line end or the bytes in two.

#include "os/typed_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// What the game reads: every byte up to the first end of input, reading
// `size` bytes at a time, with the console's reads given one after the
// other whenever the bytes so far are used up; an empty read is the
// console giving nothing, the end of its input. "<end>" stands for an end
// of input, "<more>" for a read of the console when none is left.
std::string read_all(const std::vector<std::u16string>& reads, std::size_t size) {
  os::TypedText typed;
  std::string seen;
  std::size_t next_read = 0;
  std::u16string units;
  std::size_t taken = 0;
  for (int calls = 0; calls < 10000; ++calls) {
    std::string buffer(size, '\0');
    const long long got = typed.give(buffer.data(), size);
    if (got > 0) {
      EXPECT_LE(static_cast<std::size_t>(got), size);
      seen.append(buffer.data(), static_cast<std::size_t>(got));
      continue;
    }
    if (got == 0) {
      seen += "<end>";
      continue;
    }
    if (taken == units.size()) {
      if (next_read == reads.size()) {
        return seen + "<more>";
      }
      units = reads[next_read++];
      taken = 0;
      if (units.empty()) {
        typed.end_input();
        continue;
      }
    }
    const std::size_t now = typed.take(units.data() + taken, units.size() - taken);
    EXPECT_GT(now, 0U) << "took nothing with nothing to give";
    taken += now;
  }
  ADD_FAILURE() << "never asked for more";
  return seen;
}

struct Case {
  const char* label;
  std::vector<std::u16string> reads;
  std::string bytes;
};

const Case kCases[] = {
    {"plain letters", {u"Ravi\r\n"}, "Ravi\n<more>"},
    {"accented letters",
     {u"Zo\u00eb \u00c5ngstr\u00f6m\r\n"},
     "Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m\n<more>"},
    {"three bytes each",
     {u"\u0930\u0935\u093f \u4e2d\r\n"},
     "\xe0\xa4\xb0\xe0\xa4\xb5\xe0\xa4\xbf \xe4\xb8\xad\n<more>"},
    {"a pair", {u"\U0001F3CF\r\n"}, "\xf0\x9f\x8f\x8f\n<more>"},
    {"a pair cut between two reads", {u"A\xd83c", u"\xdfcf\r\n"}, "A\xf0\x9f\x8f\x8f\n<more>"},
    {"a first half alone",
     {u"A\xd83c"
      u"B\r\n"},
     "A\xef\xbf\xbd"
     "B\n<more>"},
    {"a second half alone",
     {u"A\xdfcf"
      u"B\r\n"},
     "A\xef\xbf\xbd"
     "B\n<more>"},
    {"two first halves", {u"\xd83c\xd83c\xdfcf\r\n"}, "\xef\xbf\xbd\xf0\x9f\x8f\x8f\n<more>"},
    {"a line end cut between two reads", {u"Ravi\r", u"\nDev\r\n"}, "Ravi\nDev\n<more>"},
    {"a carriage return alone stays", {u"a\rb\r\n"}, "a\rb\n<more>"},
    {"a carriage return keeps its place before a pair",
     {u"a\r\U0001F3CFb\r\n"},
     "a\r\xf0\x9f\x8f\x8f"
     "b\n<more>"},
    {"a carriage return keeps its place before a half alone",
     {u"a\r\xd83c"
      u"B\r\n"},
     "a\r\xef\xbf\xbd"
     "B\n<more>"},
    {"a carriage return at the end of input stays", {u"ab\r", u""}, "ab\r<end><more>"},
    {"a first half at the end of input", {u"a\xd83c", u""}, "a\xef\xbf\xbd<end><more>"},
    {"the end of input with nothing waiting", {u"7\r\n", u""}, "7\n<end><more>"},
    {"the longest of each length",
     {u"\u007f\u07ff\uffff\U0010FFFF\r\n"},
     "\x7f\xdf\xbf\xef\xbf\xbf\xf4\x8f\xbf\xbf\n<more>"},
    {"the shortest of each length",
     {u"\u0080\u0800\U00010000\r\n"},
     "\xc2\x80\xe0\xa0\x80\xf0\x90\x80\x80\n<more>"},
    {"a second half of exactly DC00", {u"\U0001F400\r\n"}, "\xf0\x9f\x90\x80\n<more>"},
    {"a character of plane 2", {u"\U00020BB7\r\n"}, "\xf0\xa0\xae\xb7\n<more>"},
    {"two lines in one read", {u"1\r\n2\r\n"}, "1\n2\n<more>"},
    {"Ctrl-Z then Enter ends the input", {u"\x1a\r\n"}, "<end><more>"},
    {"and is read once: the console is read again after it",
     {u"\x1a\r\n", u"2\r\n"},
     "<end>2\n<more>"},
    {"the rest of a Ctrl-Z line goes with it", {u"\x1axyz\r\n"}, "<end><more>"},
    {"a pair in a Ctrl-Z line goes with it", {u"\x1a\U0001F3CF\r\n"}, "<end><more>"},
    {"halves alone in a Ctrl-Z line go with it",
     {u"\x1a\xd83c"
      u"b\xdfcf\r\n"},
     "<end><more>"},
    {"a pair cut between two reads in a Ctrl-Z line",
     {u"\x1a\xd83c", u"\xdfcf\r\n"},
     "<end><more>"},
    {"a Ctrl-Z line after a line", {u"7\r\n\x1a\r\n"}, "7\n<end><more>"},
    {"a Ctrl-Z line cut between two reads", {u"\x1a", u"ab", u"\r\n"}, "<end><more>"},
    {"the console's end in a Ctrl-Z line ends it: the next line is read",
     {u"\x1a"
      u"ab",
      u"", u"7\r\n"},
     "<end>7\n<more>"},
    {"not the end before Enter", {u"\x1a"}, "<more>"},
    {"Ctrl-Z inside a line is a byte", {u"a\x1a\r\n"}, "a\x1a\n<more>"},
    {"a line after the end, in the same read",
     {u"\x1a\r\n"
      u"5\r\n"},
     "<end>5\n<more>"},
};

TEST(TypedText, EachCaseReadInOneGo) {
  for (const Case& c : kCases) {
    EXPECT_EQ(read_all(c.reads, 4096), c.bytes) << c.label;
  }
}

// The game's reads may be smaller than what one key makes: a byte at a time.
TEST(TypedText, EachCaseReadAByteAtATime) {
  for (const Case& c : kCases) {
    EXPECT_EQ(read_all(c.reads, 1), c.bytes) << c.label;
  }
}

// A read of the console longer than the bytes it holds at once: every
// unit is taken in the end, in order.
TEST(TypedText, ALongLineIsTakenInParts) {
  std::u16string line;
  std::string bytes;
  for (int i = 0; i < 2000; ++i) {
    line += u'\u00eb';
    bytes += "\xc3\xab";
  }
  EXPECT_EQ(read_all({line + u"\r\n"}, 100), bytes + "\n<more>");
  EXPECT_EQ(read_all({line + u"\r\n"}, 4096), bytes + "\n<more>");
}

// Long lines of the units that make the most bytes each, after a few
// letters, so that what one unit makes falls across the end of the
// converter's room at every offset: a byte written past it would show as a
// wrong byte read, which no sanitizer sees inside the converter.
struct LongLine {
  const char* label;
  std::u16string units;  // repeated to make the line
  std::string bytes;     // what each repeat makes
};

const LongLine kLongLines[] = {
    {"characters of two halves", u"\U0001F3CF", "\xf0\x9f\x8f\x8f"},
    {"a first half alone before a letter of three bytes", u"\xd83c\u0930",
     "\xef\xbf\xbd\xe0\xa4\xb0"},
    {"a carriage return alone before a second half alone", u"\r\xdfcf", "\r\xef\xbf\xbd"},
    {"a carriage return alone before a letter of three bytes", u"\r\u0930", "\r\xe0\xa4\xb0"},
};

TEST(TypedText, ALongLineOfTheMostBytesIsTakenWholeAtEveryOffset) {
  for (const LongLine& c : kLongLines) {
    for (int letters = 0; letters < 6; ++letters) {
      std::u16string line(static_cast<std::size_t>(letters), u'a');
      std::string bytes(static_cast<std::size_t>(letters), 'a');
      for (int i = 0; i < 1500; ++i) {
        line += c.units;
        bytes += c.bytes;
      }
      EXPECT_EQ(read_all({line + u"\r\n"}, 4096), bytes + "\n<more>")
          << c.label << ", " << letters << " letters first";
      EXPECT_EQ(read_all({line + u"\xd83c\r\xd83c"}, 7), bytes + "\xef\xbf\xbd\r<more>")
          << c.label << ", " << letters << " letters first, halves alone at the end";
    }
  }
}

}  // namespace
