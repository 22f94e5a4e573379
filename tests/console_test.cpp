// The console conventions: integer reads, pauses, words, name lines, clears.

#include "console/console.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/game_run.h"

namespace {
using testing_support::InProcessGame;

struct IntCase {
  const char* input;
  bool read;          // a number was taken
  int value;          // the number, when taken
  const char* after;  // the next word left pending ("" when input has ended)
};

class ReadInt : public testing::TestWithParam<IntCase> {};

TEST_P(ReadInt, TakesANumberOrDropsTheLine) {
  const IntCase& c = GetParam();
  InProcessGame game(c.input, {});
  int value = -12345;
  bool read = false;
  std::string after;
  const auto result = game.run([&] {
    read = console::read_int(value);
    char word[32] = {};
    console::read_word(word, sizeof word);
    after = word;
  });
  EXPECT_EQ(read, c.read);
  if (c.read) {
    EXPECT_EQ(value, c.value);
  }
  EXPECT_EQ(after, c.after);
  EXPECT_EQ(result.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadInt,
                         testing::Values(IntCase{"42 next", true, 42, "next"},
                                         IntCase{"\n\n   \t-7\nnext", true, -7, "next"},
                                         IntCase{"+3 next", true, 3, "next"},
                                         IntCase{"2x next", true, 2, "x"},
                                         IntCase{"2147483647 next", true, 2147483647, "next"},
                                         IntCase{"-2147483648 next", true, -2147483648, "next"},
                                         // Failures drop the rest of their line.
                                         IntCase{"abc 5\nnext", false, 0, "next"},
                                         IntCase{"2147483648 5\nnext", false, 0, "next"},
                                         IntCase{"99999999999999999999999\nnext", false, 0, "next"},
                                         IntCase{"- 5\nnext", false, 0, "next"},
                                         IntCase{"x\n", false, 0, ""}));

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
  }
}

TEST(ReadInt, FlushesThePromptBeforeWaiting) {
  InProcessGame game("5\n", {});
  std::string seen_before_read;
  game.run([&] {
    console::say("batsman 1:");
    int value = 0;
    console::read_int(value);
  });
  EXPECT_EQ(game.output(), "batsman 1:");
}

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
  const char* input;
  const char* name;
  const char* next;  // the following name line
};

class ReadNameLine : public testing::TestWithParam<NameCase> {};

TEST_P(ReadNameLine, DropsOneCharacterThenTakesTheLine) {
  const NameCase& c = GetParam();
  InProcessGame game(c.input, {});
  std::string name;
  std::string next;
  game.run([&] {
    char kept[8] = {};
    console::read_name_line(kept, sizeof kept);
    name = kept;
    console::read_name_line(kept, sizeof kept);
    next = kept;
  });
  EXPECT_EQ(name, c.name);
  EXPECT_EQ(next, c.next);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadNameLine,
                         testing::Values(NameCase{"\nAda Lo\n\nBo\n", "Ada Lo", "Bo"},
                                         NameCase{"\n\n\nBo\n", "", "Bo"},
                                         // cut to 7, the whole line consumed
                                         NameCase{"\nAbcdefghijkl\n\nBo\n", "Abcdefg", "Bo"},
                                         NameCase{"xAda\nyBo", "Ada", "Bo"}));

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

}  // namespace
