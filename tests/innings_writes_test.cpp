// The write calls of an innings on standard output: each flush the game
// makes is one write of everything put out since the one before, however
// the game puts its lines together, so the terminal sees the same writes,
// of the same sizes, as the game has always made.

#include <cerrno>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/standard_streams.h"
#include "match/delivery_rules.h"
#include "match/myscore.h"
#include "tests/support/game_run.h"
#include "tests/support/test_team.h"

namespace {
using testing_support::seconds_for;

std::vector<std::size_t> write_sizes;

long long count_write(int /*fd*/, const char* /*data*/, std::size_t size) {
  write_sizes.push_back(size);
  return static_cast<long long>(size);
}

long long no_read(int /*fd*/, char* /*buffer*/, std::size_t /*size*/) {
  errno = EBADF;
  return -1;
}

os::Readiness no_wait(int /*fd*/, bool /*for_output*/) { return os::Readiness::failed; }

const os::SystemCalls kCountedWrites{no_read, count_write, no_wait};

// The game's own standard output over a descriptor whose writes are
// counted instead of made.
std::vector<std::size_t> writes_of(const teammanagement& side, const InningsStart& start,
                                   const std::string& input, const std::vector<int>& computer) {
  std::vector<std::time_t> clock;
  clock.reserve(computer.size());
  for (int number : computer) {
    clock.push_back(seconds_for(start.level, number));
  }
  write_sizes.clear();
  testing_support::InProcessGame game(input, clock);
  standard_streams::DescriptorOutput counted(1, kCountedWrites);
  std::streambuf* const screen = console::out().rdbuf(&counted);
  myscore innings(side, start);
  const auto result = game.run([&] {
    innings.show();
    console::flush();  // as the game's end does
  });
  console::out().rdbuf(screen);
  EXPECT_EQ(result.status, 0);
  return write_sizes;
}

// One over against the amateur: a four, a no-ball, a wicket and the new
// batsman, a single, a refused number and a six, a two and a dot ball that
// ends the over and the innings. Two names hold a control byte and a
// character of two bytes.
TEST(InningsWrites, AnOverMakesTheSameWritesOfTheSameSizes) {
  testing_support::PlayerNames names = testing_support::numbered_players("Batter");
  names[0] = "Zo\xc3\xab \x1b[2J";
  names[2] = std::string("\x9b") + "31m Third";  // CSI to an 8-bit terminal
  const teammanagement side = testing_support::side_of_eleven("Chasers\x07", names);
  const std::vector<std::size_t> writes =
      writes_of(side, InningsStart{1, 2, 1, SkillLevel::Amateur, 50, 0},
                "4\nc\n0\nc\n3\n3\n1\nc\n9\n6\nc\n2\nc\n0\nc\n", {1, 0, 3, 2, 2, 2, 0, 4});
  // Each screen: the clear, the heading's four lines, the eleven players,
  // the extras, the over and the runs still needed, the prompt; then what
  // the ball wrote up to the next read.
  const std::vector<std::size_t> expected = {
      7,   51, 55, 51, 1, 67, 66, 58, 56, 56, 56, 56, 56, 56, 57, 57, 9, 1, 53, 37, 33, 44,
      145,  // four runs and the pause
      7,   51, 55, 51, 1, 67, 66, 58, 56, 56, 56, 56, 56, 56, 57, 57, 9, 1, 53, 37, 33, 44,
      151,  // the no-ball and the pause
      7,   51, 55, 51, 1, 67, 66, 58, 56, 56, 56, 56, 56, 56, 57, 57, 9, 1, 53, 37, 33, 44,
      109,  // the wicket and the new batsman's prompt
      7,   51, 55, 51, 1, 67, 66, 68, 56, 56, 56, 56, 56, 56, 57, 57, 9, 1, 53, 37, 33, 44,
      145,  // a single; the 9 before the six writes nothing
      7,   51, 55, 51, 1, 67, 66, 68, 56, 56, 56, 56, 56, 56, 57, 57, 9, 1, 53, 37, 33, 44,
      145,  // the six
      7,   51, 55, 51, 1, 67, 66, 68, 56, 56, 56, 56, 56, 56, 57, 57, 9, 1, 53, 38, 33, 44,
      145,  // the two
      7,   51, 55, 51, 1, 67, 66, 68, 56, 56, 56, 56, 56, 56, 57, 57, 9, 1, 53, 38, 33, 44,
      145,  // the dot ball
      235,  // the over's end and the loss, flushed as the game ends
  };
  EXPECT_EQ(writes.size(), 162U);
  EXPECT_EQ(writes, expected);
}

}  // namespace
