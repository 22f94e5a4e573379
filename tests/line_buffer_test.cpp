// The scoreboard's lines: put together in memory, each handed to the stream
// in one piece, with the bytes and the flushes that say and say_line give.

#include "console/line_buffer.h"

#include <cerrno>
#include <climits>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/standard_streams.h"
#include "os/descriptor_io.h"
#include "tests/support/game_run.h"

namespace {
using console::LineBuffer;

// Every piece the stream is handed, as it is handed over.
class Pieces : public std::streambuf {
 public:
  const std::vector<std::string>& pieces() const { return pieces_; }

 protected:
  // The class sets up no buffer, so single characters arrive here and blocks in xsputn, and each
  // call is kept as a piece. A line sent in several parts would therefore show as several pieces.
  // An eof argument carries no character and adds nothing.
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      pieces_.emplace_back(1, traits_type::to_char_type(c));
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pieces_.emplace_back(text, static_cast<std::size_t>(count));
    // Claims the whole block; a smaller number would make the stream report a failed write.
    return count;
  }

 private:
  std::vector<std::string> pieces_;
};

// The stream pieces of a body that writes through the console.
template <typename Body>
std::vector<std::string> pieces_of(Body body) {
  testing_support::InProcessGame game("", {});
  Pieces stream_buffer;
  std::ostream out(&stream_buffer);
  std::istringstream in;
  game.run([&] {
    // Has to come inside the run and before the body, so that the body's lines go to the recording
    // buffer.
    console::use_streams(in, out);
    body();
  });
  return stream_buffer.pieces();
}

TEST(LineBuffer, EachLineGoesToTheStreamInOnePiece) {
  const auto pieces = pieces_of([] {
    LineBuffer board;
    // The three calls up to the bare say_line() make one piece between them, "Zo\xc3\xab ?[2J
    // 12(7)\n": say only gathers text, and say_line adds the newline and hands it over.
    board.say(console::shown("Zo\xc3\xab \x1b[2J"), "  ", 12);
    board.say("(", 7LL, ")");
    board.say_line();
    board.say_line("Over ", 3LL, ".", 4, "  Wicket ", 0);
    board.say_line();
  });
  const std::vector<std::string> expected = {"Zo\xc3\xab ?[2J  12(7)\n", "Over 3.4  Wicket 0\n",
                                             "\n"};
  EXPECT_EQ(pieces, expected);
}

TEST(LineBuffer, NumbersAreWrittenAsTheStreamWritesThem) {
  struct Case {
    long long number;
    const char* written;
  };
  // LLONG_MIN has no positive counterpart in a long long, so digits made by negating the number
  // first would overflow on it.
  for (const Case c :
       {Case{0, "0"}, Case{7, "7"}, Case{9, "9"}, Case{10, "10"}, Case{-1, "-1"}, Case{-9, "-9"},
        Case{38, "38"}, Case{INT_MAX, "2147483647"}, Case{INT_MIN, "-2147483648"},
        Case{LLONG_MAX, "9223372036854775807"}, Case{LLONG_MIN, "-9223372036854775808"}}) {
    const auto pieces = pieces_of([&] {
      LineBuffer line;
      line.say_line(c.number, " runs");
    });
    // Guards the pieces[0] below, which needs a piece to be there.
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_EQ(pieces[0], std::string(c.written) + " runs\n");
    std::ostringstream stream;
    stream << c.number << " runs\n";
    EXPECT_EQ(pieces[0], stream.str());
  }
}

// A character is itself and true and false are 1 and 0, as console::say
// writes them; a whole number of any size its digits.
TEST(LineBuffer, CharactersAndTruthsAreWrittenAsTheConsoleWritesThem) {
  const auto said = pieces_of([] {
    LineBuffer line;
    line.say_line('x', true, false, ' ', 5, '-', 6LL);
  });
  const auto said_by_console =
      pieces_of([] { console::say_line('x', true, false, ' ', 5, '-', 6LL); });
  ASSERT_EQ(said.size(), 1U);
  EXPECT_EQ(said[0], "x10 5-6\n");
  EXPECT_EQ(said_by_console, std::vector<std::string>({"x", "1", "0", " ", "5", "-", "6", "\n"}));
}

// A game run in process whose console writes to a screen of the test's
// own, as the scoreboard does.
class OnAScreen {
 public:
  template <typename Body>
  void run(Body body) {
    game_.run([&] {
      console::use_streams(in_, out_);
      body();
    });
  }
  const testing_support::Screen& screen() const { return screen_; }

 private:
  testing_support::InProcessGame game_{"", {}};
  testing_support::Screen screen_;
  std::ostream out_{&screen_};
  std::istringstream in_;
};

TEST(LineBuffer, FlushesAtEachLineEndAndOnlyThere) {
  OnAScreen on;
  const testing_support::Screen& screen = on.screen();
  on.run([&] {
    {
      LineBuffer board;
      board.say("Extra ", 4);
      EXPECT_EQ(screen.shown() + screen.unflushed(), "") << "said, not yet written";
      board.say_line();
      EXPECT_EQ(screen.shown(), "Extra 4\n");
      EXPECT_EQ(screen.unflushed(), "");
      board.say("left over");
    }
    EXPECT_EQ(screen.shown(), "Extra 4\n");
    EXPECT_EQ(screen.unflushed(), "left over") << "written as it goes, unflushed";
  });
}

// A line far longer than any the game writes, with a long name and a
// number at the edge of the room: every byte comes out in order and the
// screen gets it all at the one line end.
TEST(LineBuffer, ALineLongerThanItsRoomKeepsItsBytesAndItsOneFlush) {
  const std::string quoted(250, 'q');
  const std::string name = std::string(299, 'n') + "\x1b";
  const std::string tail(600, 't');
  OnAScreen on;
  const testing_support::Screen& screen = on.screen();
  on.run([&] {
    LineBuffer line;
    line.say(quoted, -1234567890123LL, console::shown(name.c_str()), "|", tail, 42);
    EXPECT_EQ(screen.shown(), "") << "flushed before the line's end";
    line.say_line(" end");
  });
  EXPECT_EQ(screen.shown(),
            quoted + "-1234567890123" + std::string(299, 'n') + "?|" + tail + "42 end\n");
  EXPECT_EQ(screen.unflushed(), "");
}

// A line that fills the room exactly, then its line end or one more digit:
// the byte after the room is the stream's, not the buffer's.
TEST(LineBuffer, ALineThatFillsItsRoomExactlyGetsItsLastByteWhole) {
  const std::string full(256, 'f');
  OnAScreen on;
  const testing_support::Screen& screen = on.screen();
  on.run([&] {
    LineBuffer line;
    line.say_line(full);
    line.say(full, 7);
    line.say_line(full, 5, full);
  });
  EXPECT_EQ(screen.shown(), full + "\n" + full + "7" + full + "5" + full + "\n");
  EXPECT_EQ(screen.unflushed(), "");
}

// Output that takes no byte at all, and would flush without complaint.
class TakesNothing : public std::streambuf {
 protected:
  // The inherited xsputn also ends up here, so blocks are refused too, while the inherited sync
  // reports success. The failure can thus be seen only from the write, not from the flush.
  int_type overflow(int_type /*c*/) override { return traits_type::eof(); }
};

TEST(LineBuffer, ALineTheStreamDoesNotTakeEndsTheGame) {
  testing_support::InProcessGame game("", {});
  TakesNothing refusing;
  std::ostream out(&refusing);
  std::istringstream in;
  bool returned = false;
  const auto result = game.run([&] {
    console::use_streams(in, out);
    LineBuffer line;
    line.say_line("Over ", 1);
    // Reached only if say_line comes back; on a failed write it must leave the body and end the
    // run with status 1.
    returned = true;
  });
  EXPECT_FALSE(returned);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "cricket: cannot write to standard output\n");
}

// The game's own output over a disk that is full: the first line of a
// scoreboard ends the game with the reason, and no later line is tried.
int writes_tried = 0;

long long full_disk(int /*fd*/, const char* /*data*/, std::size_t /*size*/) {
  ++writes_tried;
  errno = ENOSPC;
  return -1;
}

long long no_read(int /*fd*/, char* /*buffer*/, std::size_t /*size*/) {
  errno = EBADF;
  return -1;
}

os::Readiness no_wait(int /*fd*/, bool /*for_output*/) { return os::Readiness::failed; }

TEST(LineBuffer, ALineTheGamesOwnOutputCannotWriteEndsTheGameWithItsReason) {
  const os::SystemCalls full{no_read, full_disk, no_wait};
  testing_support::InProcessGame game("", {});
  standard_streams::DescriptorOutput buffer(1, full);
  std::ostream out(&buffer);
  std::istringstream in;
  writes_tried = 0;
  bool returned = false;
  const auto result = game.run([&] {
    console::use_streams(in, out);
    LineBuffer board;
    board.say_line("//////");
    board.say_line("Over ", 1);
    returned = true;
  });
  EXPECT_FALSE(returned);
  EXPECT_EQ(writes_tried, 1);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "cricket: cannot write to standard output: No space left on device\n");
}

// Unflushed text that fills the game's own buffer makes a write there; when
// that write fails, the next flush ends the game with its reason.
TEST(LineBuffer, UnflushedTextTheGamesOwnOutputCannotWriteEndsTheGameAtTheFlush) {
  const os::SystemCalls full{no_read, full_disk, no_wait};
  testing_support::InProcessGame game("", {});
  standard_streams::DescriptorOutput buffer(1, full);
  std::ostream out(&buffer);
  std::istringstream in;
  writes_tried = 0;
  bool flushed = false;
  const auto result = game.run([&] {
    console::use_streams(in, out);
    {
      LineBuffer banner;
      banner.say_unflushed(std::string(9000, '*'));
    }
    EXPECT_EQ(writes_tried, 1) << "the full buffer was not written";
    console::flush();
    flushed = true;
  });
  EXPECT_FALSE(flushed);
  EXPECT_EQ(writes_tried, 1);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "cricket: cannot write to standard output: No space left on device\n");
}

}  // namespace
