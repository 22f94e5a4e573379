// The Windows console's keyboard as the game reads it, on reads that wine's
// console does not give on demand: one that fails, one that gives nothing
// (the end of the console's input), a line longer than one read, a read
// holding more than the game took when the closing question throws away
// what was typed ahead. The console is played by the calls below.

#include <windows.h>

#include <cerrno>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "os/console_input_win32.h"

namespace {

const HANDLE kKeyboard = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(0x58));

// One answer of the console to a read: the units it gives, or a failure.
struct ConsoleRead {
  std::u16string units;
  bool fails = false;
  bool under_way = false;  // partly given already
};

struct Console {
  std::deque<ConsoleRead> reads;  // what it gives, read after read
  std::vector<DWORD> asked;       // the room of every read
  int flushes = 0;
  bool other_handle_used = false;
};

Console* console = nullptr;  // the one the calls below play

// Gives as much of the next read as there is room for; the rest of it
// waits for the next read, as a console's line longer than the room does.
BOOL WINAPI read(HANDLE handle, LPVOID buffer, DWORD room, LPDWORD count, LPVOID /*reserved*/) {
  console->other_handle_used |= handle != kKeyboard;
  console->asked.push_back(room);
  if (console->reads.empty()) {
    ADD_FAILURE() << "the console was read once more than it had reads to give";
    return FALSE;
  }
  ConsoleRead& next = console->reads.front();
  if (next.fails) {
    console->reads.pop_front();
    return FALSE;
  }
  const std::size_t given = next.units.size() < room ? next.units.size() : room;
  next.units.copy(static_cast<char16_t*>(buffer), given);
  *count = static_cast<DWORD>(given);
  next.units.erase(0, given);
  next.under_way = true;
  if (next.units.empty()) {
    console->reads.pop_front();
  }
  return TRUE;
}

// Throws away the rest of the read under way: the keys still in the
// console's buffer.
BOOL WINAPI flush(HANDLE handle) {
  console->other_handle_used |= handle != kKeyboard;
  ++console->flushes;
  if (!console->reads.empty() && console->reads.front().under_way) {
    console->reads.pop_front();
  }
  return TRUE;
}

const os::KeyboardCalls kCalls = {read, flush};

class ConsoleKeyboardTest : public testing::Test {
 protected:
  ConsoleKeyboardTest() { console = &played_; }
  ~ConsoleKeyboardTest() override {
    EXPECT_FALSE(played_.other_handle_used);
    for (const DWORD room : played_.asked) {
      EXPECT_LE(room, os::ConsoleKeyboard::kUnitsPerRead) << "more than the units array holds";
    }
    console = nullptr;
  }

  // One read of up to size bytes: the bytes, "<end>" for the end of input,
  // "<failed>" for a failure.
  std::string read_once(std::size_t size = 4096) {
    std::string buffer(size, '\0');
    errno = 0;
    const long long got = keyboard_.read(buffer.data(), size);
    if (got < 0) {
      EXPECT_EQ(errno, EIO);
      return "<failed>";
    }
    if (got == 0) {
      return "<end>";
    }
    EXPECT_LE(static_cast<std::size_t>(got), size);
    return buffer.substr(0, static_cast<std::size_t>(got));
  }

  Console played_;
  os::ConsoleKeyboard keyboard_{kKeyboard, kCalls};
};

TEST_F(ConsoleKeyboardTest, ALineTypedIsItsUtf8WithOneLineFeed) {
  played_.reads = {{u"Zo\u00eb \U0001F3CF\r\n"}};
  EXPECT_EQ(read_once(), "Zo\xc3\xab \xf0\x9f\x8f\x8f\n");
}

TEST_F(ConsoleKeyboardTest, AReadThatFailsIsAFailureNotTheEnd) {
  played_.reads = {{u"7\r\n"}, {u"", true}};
  EXPECT_EQ(read_once(), "7\n");
  EXPECT_EQ(read_once(), "<failed>");
}

// The console giving nothing is the end of its input: a carriage return
// kept to see what follows is a byte of its own first, and the console is
// read again after the end.
TEST_F(ConsoleKeyboardTest, AReadOfNothingIsTheEndAfterWhatWasKept) {
  played_.reads = {{u"ab\r"}, {u""}, {u"7\r\n"}};
  EXPECT_EQ(read_once(), "ab");
  EXPECT_EQ(read_once(), "\r");
  EXPECT_EQ(read_once(), "<end>");
  EXPECT_EQ(read_once(), "7\n");
}

// A line of more units than one read holds, and of more bytes than the
// converter makes at once, is read whole, in order.
TEST_F(ConsoleKeyboardTest, ALineLongerThanOneReadIsReadWhole) {
  std::u16string line(700, u'\u00e5');
  line.append(300, u'\u20ac');
  played_.reads = {{line + u" end\r\n"}, {u"2\r\n"}};
  std::string expected;
  for (int i = 0; i < 700; ++i) {
    expected += "\xc3\xa5";
  }
  for (int i = 0; i < 300; ++i) {
    expected += "\xe2\x82\xac";
  }
  expected += " end\n";
  std::string read;
  while (read.empty() || read.back() != '\n') {
    const std::string got = read_once();
    ASSERT_NE(got, "<end>");
    ASSERT_NE(got, "<failed>");
    read += got;
  }
  EXPECT_EQ(read, expected);
  EXPECT_EQ(read_once(), "2\n");
  EXPECT_GE(played_.asked.size(), 3U);
}

// What was typed ahead goes, in the console's buffer and in the reader's
// own alike: the bytes made but not yet read, and the end of input of a
// Ctrl-Z line that came in the same read as the game's last answer.
TEST_F(ConsoleKeyboardTest, WhatWasTypedAheadIsThrownAway) {
  played_.reads = {{u"abc\r\n"}, {u"x\r\n"}};
  EXPECT_EQ(read_once(1), "a");
  keyboard_.discard_typed_ahead();
  EXPECT_EQ(played_.flushes, 1);
  EXPECT_EQ(read_once(), "x\n");

  played_.reads = {{u"3\r\n\x1a\r\n"}, {u"\r\n"}};
  EXPECT_EQ(read_once(), "3\n");
  keyboard_.discard_typed_ahead();
  EXPECT_EQ(read_once(), "\n") << "the end typed ahead was kept";
}

TEST_F(ConsoleKeyboardTest, KeysStillInTheConsolesBufferAreThrownAway) {
  std::u16string line(600, u'a');
  played_.reads = {{line + u"\r\n"}, {u"y\r\n"}};
  const std::string first = read_once();
  EXPECT_EQ(first.size(), os::ConsoleKeyboard::kUnitsPerRead);
  keyboard_.discard_typed_ahead();
  EXPECT_EQ(played_.flushes, 1);
  EXPECT_EQ(read_once(), "y\n");
}

}  // namespace
