// The console conventions: integer reads, pauses, words, name lines, clears,
// and the end of a game whose console fails.

#include "console/console.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <istream>
#include <new>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include <gtest/gtest.h>

#include "console/line_buffer.h"
#include "console/standard_streams.h"

#include "tests/support/game_run.h"

namespace {
using testing_support::InProcessGame;
using testing_support::KeyWait;

// Output that takes what is written and then fails to flush it, as a full
// disk does, keeping the error like the game's own standard output.
class FailingOutput : public standard_streams::ErrorKeepingBuffer {
 public:
  // The error is an errno value, ENOSPC in the test below, and it is kept at the flush, not at the
  // write.
  explicit FailingOutput(int error) : error_(error) {}

 protected:
  // not_eof turns even an eof argument into some other value, so the write counts as taken and the
  // stream stays good. The failure then shows at the flush and no earlier.
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  // The error is kept before -1 goes back, so the cause is already there when the flush is seen to
  // have failed.
  int sync() override {
    keep_error(error_);
    return -1;
  }

 private:
  int error_;
};

// Output that fails to flush and cannot say why.
class RefusingOutput : public std::streambuf {
 protected:
  // With no ErrorKeepingBuffer underneath there is nowhere to keep a cause, so the game's message
  // has to end without one.
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  int sync() override { return -1; }
};

// Input that gives its text and then fails with the error instead of ending.
class FailingInput : public standard_streams::ErrorKeepingBuffer {
 public:
  // The get area points into text_ itself, so it is set in the body, once text_ has been moved in.
  // An empty text leaves an empty get area, and the very first read then goes to underflow.
  FailingInput(std::string text, int error) : text_(std::move(text)), error_(error) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Reached once the text is used up. The eof it returns looks like an ordinary end of input; the
  // kept error is what tells the two apart, and so status 1 from status 0.
  int_type underflow() override {
    keep_error(error_);
    return traits_type::eof();
  }

 private:
  std::string text_;
  int error_;
};

struct IntCase {
  const char* label;  // the case's name
  const char* input;
  bool read;          // a number was taken
  int value;          // the number, when taken
  const char* after;  // the next word left pending ("" when input has ended)
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.label; }

class ReadInt : public testing::TestWithParam<IntCase> {};

TEST_P(ReadInt, TakesANumberOrDropsTheLine) {
  const IntCase& c = GetParam();
  InProcessGame game(c.input, {});
  // No case expects -12345, so a read that reports success without storing its number fails the
  // comparison below.
  int value = -12345;
  bool read = false;
  std::string after;
  // The results live outside the lambda because run returns even when the game ends inside it, and
  // whatever was stored up to then can still be checked. The word read after the number shows
  // exactly where read_int stopped.
  const auto result = game.run([&] {
    read = console::read_int(value);
    char word[32] = {};
    console::read_word(word, sizeof word);
    after = word;
  });
  EXPECT_EQ(read, c.read);
  // What a failed read leaves in value is not checked, so the value column of those cases means
  // nothing.
  if (c.read) {
    EXPECT_EQ(value, c.value);
  }
  EXPECT_EQ(after, c.after);
  EXPECT_EQ(result.status, 0);
}

// In "2x next" the digits stop at x, so 2 is taken and "x" is the next word. In "2147483648
// 5\nnext" the number is one more than an int holds: the read fails and the 5 goes with its line,
// so "next" follows. The literal -2147483648 has a type wider than int before it is stored, but as
// a constant that fits it is allowed inside the braces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadInt,
    testing::Values(IntCase{"a_number_then_a_word", "42 next", true, 42, "next"},
                    IntCase{"blank_lines_then_minus_seven", "\n\n   \t-7\nnext", true, -7, "next"},
                    IntCase{"plus_three", "+3 next", true, 3, "next"},
                    IntCase{"digits_then_a_letter", "2x next", true, 2, "x"},
                    IntCase{"largest_int", "2147483647 next", true, 2147483647, "next"},
                    IntCase{"smallest_int", "-2147483648 next", true, -2147483648, "next"},
                    // Failures drop the rest of their line.
                    IntCase{"a_word", "abc 5\nnext", false, 0, "next"},
                    IntCase{"one_past_the_largest", "2147483648 5\nnext", false, 0, "next"},
                    IntCase{"far_too_many_digits", "99999999999999999999999\nnext", false, 0,
                            "next"},
                    IntCase{"a_lone_minus", "- 5\nnext", false, 0, "next"},
                    IntCase{"a_letter_then_the_end", "x\n", false, 0, ""}),
    [](const testing::TestParamInfo<IntCase>& info) { return info.param.label; });

// "abc" makes the first read fail and drop its line, so the end is met on a later turn of the
// loop. The loop has no other way out: a read_int that merely returned false at the end would spin
// here for ever.
TEST(ReadInt, EndOfInputEndsTheGameWithStatusZero) {
  for (const char* input : {"", "   \n\n", "abc", "abc\n"}) {
    InProcessGame game(input, {});
    bool returned = false;
    const auto result = game.run([&] {
      int value = 0;
      while (!console::read_int(value)) {
      }
      returned = true;
    });
    EXPECT_FALSE(returned) << "input: " << input;
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "") << "input: " << input;
  }
}

// Every kind of read the game makes, with an answer it takes.
struct ReadKind {
  // Also the test's name in GoogleTest, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  const char* answer;
  // A plain function pointer, so console::pause fits as it is, while the reads that take arguments
  // need the small wrappers below.
  void (*read)();
};

void read_an_int() {
  int value = 0;
  console::read_int(value);
}
void read_a_word() {
  char word[8] = {};
  console::read_word(word, sizeof word);
}
void read_a_name_line() {
  char name[8] = {};
  console::read_name_line(name, sizeof name);
}

// The name line's answer starts with a line end because read_name_line drops one character before
// it takes the name.
const ReadKind kReadKinds[] = {{"read_int", "5\n", read_an_int},
                               {"pause", "x\n", console::pause},
                               {"read_word", "Lions\n", read_a_word},
                               {"read_name_line", "\nAda\n", read_a_name_line}};

std::string read_kind_name(const testing::TestParamInfo<ReadKind>& info) { return info.param.name; }
void PrintTo(const ReadKind& kind, std::ostream* os) { *os << kind.name; }

class EveryRead : public testing::TestWithParam<ReadKind> {};

// The prompt has no line end, so nothing but the read itself can be relied on to flush it. At the
// first wait nothing may be left unflushed, and the output shown by then must be the prompt and no
// more.
TEST_P(EveryRead, FlushesThePromptBeforeWaiting) {
  InProcessGame game(GetParam().answer, {});
  game.run([&] {
    console::say("batsman 1:");
    GetParam().read();
  });
  // An ASSERT, since front() on an empty list is undefined.
  ASSERT_FALSE(game.waits().empty());
  const KeyWait& first = game.waits().front();
  EXPECT_EQ(first.unflushed, "");
  EXPECT_EQ(game.output().substr(0, first.shown_bytes), "batsman 1:");
}

// The failing input has no text, so the first character asked for already fails. The message must
// go to the errors and leave the screen empty.
TEST_P(EveryRead, EndsWithStatusOneWhenTheInputFails) {
  InProcessGame game("", {});
  FailingInput failing("", EIO);
  std::istream typed(&failing);
  std::ostringstream screen;
  bool returned = false;
  const auto result = game.run([&] {
    console::use_streams(typed, screen);
    GetParam().read();
    returned = true;
  });
  EXPECT_FALSE(returned);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "cricket: cannot read standard input: Input/output error\n");
  EXPECT_EQ(screen.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryRead, testing::ValuesIn(kReadKinds), read_kind_name);

// Everything that flushes, each after some output that has not gone yet.
struct FlushPoint {
  const char* name;
  void (*flushes)();
};

void a_line() { console::say_line("Player 1:"); }
// Nothing here flushes by name: the line has to go out by the time the buffer leaves its scope.
void a_buffered_line() {
  console::LineBuffer line;
  line.say_line("Player ", 1, ":");
}
void an_end() { console::end_program(0); }

// The end's own flush failing must end the game just once, with status 1,
// however end_program was asked to end it.
const FlushPoint kFlushPoints[] = {
    {"read_int", read_an_int},  {"pause", console::pause},
    {"read_word", read_a_word}, {"read_name_line", read_a_name_line},
    {"say_line", a_line},       {"clear_screen", console::clear_screen},
    {"end_program", an_end},    {"line_buffer", a_buffered_line}};

std::string flush_point_name(const testing::TestParamInfo<FlushPoint>& info) {
  return info.param.name;
}
void PrintTo(const FlushPoint& point, std::ostream* os) { *os << point.name; }

class EveryFlush : public testing::TestWithParam<FlushPoint> {};

// say leaves the prompt unflushed, so the call under test is the one that meets the failing sync.
// The errors are compared whole, so a second report from the flush at the end would fail the test
// too.
TEST_P(EveryFlush, EndsWithStatusOneWhenTheOutputCannotBeWritten) {
  InProcessGame game("", {});
  std::istringstream typed("5\nLions\n");
  FailingOutput full(ENOSPC);
  std::ostream screen(&full);
  bool returned = false;
  const auto result = game.run([&] {
    console::use_streams(typed, screen);
    console::say("batsman 1:");
    GetParam().flushes();
    returned = true;
  });
  EXPECT_FALSE(returned);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "cricket: cannot write to standard output: No space left on device\n");
  // The input holds answers the reads would accept, so a read made after the failed flush would
  // move the position from 0. A stream that had failed would give -1 here, which is caught as
  // well.
  EXPECT_EQ(typed.tellg(), 0) << "the game read input after a failed flush";
}

INSTANTIATE_TEST_SUITE_P(Points, EveryFlush, testing::ValuesIn(kFlushPoints), flush_point_name);

TEST(Flush, AFailureWithoutAKnownCauseStillEndsTheGame) {
  InProcessGame game("", {});
  RefusingOutput refusing;
  std::ostream screen(&refusing);
  std::istringstream typed;
  const auto result = game.run([&] {
    console::use_streams(typed, screen);
    console::say_line("Player 1:");
  });
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "cricket: cannot write to standard output\n");
}

TEST(ReportProblem, ControlBytesOfAFolderNameReachTheTerminalAsQuestionMarks) {
  InProcessGame game("", {});
  std::istringstream typed;
  std::ostringstream screen;
  const auto result = game.run([&] {
    console::use_streams(typed, screen);
    // The literal is split after \x9B because a hex escape takes every hex digit that follows, and
    // the 2 of "2J" would join it. C2 9B is the UTF-8 form of one control character, U+009B, so
    // its two bytes become a single question mark, as the lone escape byte does.
    console::report_problem(
        "cannot open India (looked in . and /opt/\x1b[31mred\xC2\x9B"
        "2J/share): No such file");
    console::end_program(1);
  });
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors,
            "cricket: cannot open India (looked in . and /opt/?[31mred?2J/share): No such file\n");
}

// The failure comes while read_int looks for more digits after the 2. The number is complete by
// then and must not be lost, so the failure is left for the next read to report.
TEST(ReadInt, TakesTheNumberBeforeAFailureAndEndsAtTheNextRead) {
  InProcessGame game("", {});
  FailingInput failing("2", EIO);
  std::istream typed(&failing);
  std::ostringstream screen;
  int first = 0;
  bool second_returned = false;
  const auto result = game.run([&] {
    console::use_streams(typed, screen);
    EXPECT_TRUE(console::read_int(first));
    int second = 0;
    console::read_int(second);
    second_returned = true;
  });
  EXPECT_EQ(first, 2);
  EXPECT_FALSE(second_returned);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "cricket: cannot read standard input: Input/output error\n");
}

// The pause skips two line ends and two blanks and takes the a. The b stays for read_word, and
// read_int then passes the line end to reach 7.
TEST(Pause, SkipsLineEndsAndTakesOneCharacter) {
  InProcessGame game("\n\n  ab\n7\n", {});
  std::string rest;
  int number = 0;
  game.run([&] {
    console::pause();
    char word[8] = {};
    console::read_word(word, sizeof word);
    rest = word;
    console::read_int(number);
  });
  EXPECT_EQ(rest, "b");
  EXPECT_EQ(number, 7);
}

// Unlike the other reads, a pause at a plain end of input gives control back; only input that
// fails ends the game there.
TEST(Pause, ReturnsAtEndOfInput) {
  InProcessGame game("\n \n", {});
  bool returned = false;
  const auto result = game.run([&] {
    console::pause();
    returned = true;
  });
  EXPECT_TRUE(returned);
  EXPECT_EQ(result.status, 0);
}

TEST(ReadWord, KeepsTheFirstCharactersAndLeavesTheBlankPending) {
  InProcessGame game("  Supercalifragilistic rest\n", {});
  std::string word;
  std::string next;
  game.run([&] {
    // Room for five characters and the closing zero, hence "Super". The rest of the long word is
    // read and dropped, or it would turn up in the name line below.
    char kept[6] = {};
    console::read_word(kept, sizeof kept);
    word = kept;
    char line[32] = {};
    console::read_name_line(line, sizeof line);  // drops the blank after the word
    next = line;
  });
  EXPECT_EQ(word, "Super");
  EXPECT_EQ(next, "rest");
}

struct NameCase {
  const char* label;  // the case's name
  const char* input;
  const char* name;
  const char* next;  // the following name line
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class ReadNameLine : public testing::TestWithParam<NameCase> {};

// The dropped character is whatever comes first, usually the line end left by an earlier read. In
// "\nAda Lo\n\nBo\n" the first call drops a line end and takes "Ada Lo" with its own line end; the
// second drops the next one and takes "Bo". In "xAda\nyBo" x and y are dropped, and "Bo" counts
// although the input ends without a line end.
TEST_P(ReadNameLine, DropsOneCharacterThenTakesTheLine) {
  const NameCase& c = GetParam();
  InProcessGame game(c.input, {});
  std::string name;
  std::string next;
  game.run([&] {
    char kept[8] = {};
    console::read_name_line(kept, sizeof kept);
    // Copied out at once, as the second read uses the same array.
    name = kept;
    console::read_name_line(kept, sizeof kept);
    next = kept;
  });
  EXPECT_EQ(name, c.name);
  EXPECT_EQ(next, c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNameLine,
    testing::Values(NameCase{"a_name", "\nAda Lo\n\nBo\n", "Ada Lo", "Bo"},
                    NameCase{"a_blank_name", "\n\n\nBo\n", "", "Bo"},
                    // cut to 7, the whole line consumed
                    NameCase{"a_name_cut_to_seven", "\nAbcdefghijkl\n\nBo\n", "Abcdefg", "Bo"},
                    NameCase{"the_first_character_dropped", "xAda\nyBo", "Ada", "Bo"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.label; });

// The only character is the one dropped, so no line is left to take. This differs from a blank
// name, whose own line end is still there.
TEST(ReadNameLine, EndOfInputEndsTheGame) {
  InProcessGame game("\n", {});
  bool returned = false;
  const auto result = game.run([&] {
    char kept[8] = {};
    console::read_name_line(kept, sizeof kept);
    returned = true;
  });
  EXPECT_FALSE(returned);
  EXPECT_EQ(result.status, 0);
}

// The sequence moves the cursor to the top left and then erases the screen. It must go through the
// same stream as the text, or it could overtake "before" and wipe what comes later.
TEST(ClearScreen, WritesTheTerminalSequenceAfterWhatCameBefore) {
  InProcessGame game("", {});
  game.run([] {
    console::say("before");
    console::clear_screen();
    console::say_line("after");
  });
  EXPECT_EQ(game.output(),
            "before\x1b[H\x1b[2J"
            "after\n");
}

TEST(EndProgram, CarriesTheStatus) {
  InProcessGame game("", {});
  const auto result = game.run([] { console::end_program(1); });
  EXPECT_EQ(result.status, 1);
}

#if GTEST_HAS_DEATH_TEST
// Output that keeps what is written until a flush, and then writes it to
// standard error, where a death test can see it.
class FlushedToStandardError : public std::streambuf {
 public:
  // The whole array is the put area and overflow is not overridden, so a test may write at most
  // 256 bytes between flushes.
  FlushedToStandardError() { setp(kept_, kept_ + sizeof kept_); }

 protected:
  int sync() override {
    std::fwrite(pbase(), 1, static_cast<std::size_t>(pptr() - pbase()), stderr);
    std::fflush(stderr);
    // Empties the put area, so that a second flush on the way out does not write the same text
    // again.
    setp(kept_, kept_ + sizeof kept_);
    return 0;
  }

 private:
  char kept_[256] = {};
};

// Memory that runs out ends the game with its line and status 1 through
// the normal exit: what the game wrote before is flushed first, and what
// runs at exit (the closing wait of a desktop window) still runs.
TEST(OutOfMemory, FlushesTheGameOutputAndEndsThroughTheNormalExit) {
  // The statement runs in a child process, judged by its exit code and standard error. The
  // installed handler is called directly, so no memory has to run out. Both statics are built
  // before atexit is called, so they are destroyed after its function has run. The pattern fixes
  // the order: the board, the message, then the exit function, which an abort would skip. Its bars
  // are escaped because a bare one means "or".
  EXPECT_EXIT(
      {
        static FlushedToStandardError kept;
        static std::ostream out(&kept);
        console::use_streams(std::cin, out);
        console::end_game_when_memory_runs_out();
        std::atexit([] { std::fputs("|ran at exit", stderr); });
        out << "the last board|";
        std::get_new_handler()();
      },
      testing::ExitedWithCode(1), "^the last board\\|cricket: out of memory\n\\|ran at exit$");
}
#endif

}  // namespace
