// The game's standard output buffer over stand-in writes: a piece that
// fits, one that fills the buffer and one that crosses its end arrive whole
// and in order, a full buffer in one write and the rest at the flush.

#include <cerrno>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/standard_streams.h"
#include "os/descriptor_io.h"

namespace {

std::string arrived;
std::vector<std::size_t> writes;
int refusing_with = 0;  // the error of every write while not 0

long long take_write(int /*fd*/, const char* data, std::size_t size) {
  if (refusing_with != 0) {
    errno = refusing_with;
    return -1;
  }
  arrived.append(data, size);
  writes.push_back(size);
  return static_cast<long long>(size);
}

long long no_read(int /*fd*/, char* /*buffer*/, std::size_t /*size*/) {
  errno = EBADF;
  return -1;
}

os::Readiness no_wait(int /*fd*/, bool /*for_output*/) { return os::Readiness::failed; }

const os::SystemCalls kTakenWrites{no_read, take_write, no_wait};

constexpr std::size_t kBufferSize = 8192;

std::string letters(std::size_t size, std::size_t from) {
  std::string piece(size, ' ');
  for (std::size_t i = 0; i < size; ++i) {
    piece[i] = static_cast<char>('a' + (from + i) % 26);
  }
  return piece;
}

// The buffer filled to leave `room` bytes, then a piece one byte short of
// the room, one that fills it and one a byte too big, each then flushed:
// the bytes arrive whole, a full buffer in one write and the rest at the
// flush, and never a write bigger than the buffer.
TEST(DescriptorOutput, APieceThatFillsTheBufferOrCrossesItsEndArrivesWhole) {
  std::vector<std::size_t> rooms;
  for (std::size_t room = 1; room <= 64; ++room) {
    rooms.push_back(room);
  }
  for (std::size_t room : {kBufferSize / 2, kBufferSize - 2, kBufferSize - 1, kBufferSize}) {
    rooms.push_back(room);
  }
  for (const std::size_t room : rooms) {
    for (const int past_room : {-1, 0, 1}) {
      arrived.clear();
      writes.clear();
      const std::string first = letters(kBufferSize - room, 0);
      const std::string second = letters(room + past_room, first.size());
      {
        standard_streams::DescriptorOutput buffer(1, kTakenWrites);
        std::ostream out(&buffer);
        out.write(first.data(), static_cast<std::streamsize>(first.size()));
        out.write(second.data(), static_cast<std::streamsize>(second.size()));
        out.flush();
        EXPECT_TRUE(out.good());
      }
      const std::vector<std::size_t> expected =
          past_room < 0    ? std::vector<std::size_t>{kBufferSize - 1}
          : past_room == 0 ? std::vector<std::size_t>{kBufferSize}
                           : std::vector<std::size_t>{kBufferSize, 1};
      EXPECT_EQ(writes, expected) << "room " << room << ", " << past_room << " past it";
      EXPECT_TRUE(arrived == first + second) << "room " << room << ", " << past_room << " past it";
    }
  }
}

// A whole line written and flushed makes the writes that putting it into
// the buffer and flushing would: one of what was pending and the line
// together, and a line longer than the buffer in the buffer's pieces.
TEST(DescriptorOutput, AWholeLineMakesTheWritesOfTheBufferAndAFlush) {
  struct Case {
    const char* label;
    std::string pending;
    std::string line;
    std::vector<std::size_t> writes;
  };
  const Case cases[] = {
      {"nothing pending", "", "Over 1.2\n", {9}},
      {"a clear pending", "\x1b[H\x1b[2J", "Over 1.2\n", {16}},
      {"a line that fills the buffer", "", letters(kBufferSize, 0), {kBufferSize}},
      {"a line longer than the buffer", "", letters(kBufferSize + 5, 0), {kBufferSize, 5}},
      {"a line that crosses the buffer's end",
       letters(kBufferSize - 2, 0),
       "Extra 4\n",
       {kBufferSize, 6}},
      {"an empty line", "", "", {}},
  };
  for (const Case& c : cases) {
    arrived.clear();
    writes.clear();
    standard_streams::DescriptorOutput buffer(1, kTakenWrites);
    buffer.sputn(c.pending.data(), static_cast<std::streamsize>(c.pending.size()));
    EXPECT_TRUE(buffer.write_and_flush(c.line.data(), c.line.size())) << c.label;
    EXPECT_EQ(writes, c.writes) << c.label;
    EXPECT_TRUE(arrived == c.pending + c.line) << c.label;
  }
}

TEST(DescriptorOutput, AWholeLineThatCannotBeWrittenKeepsItsErrorAndStopsTheWrites) {
  arrived.clear();
  writes.clear();
  standard_streams::DescriptorOutput buffer(1, kTakenWrites);
  refusing_with = ENOSPC;
  EXPECT_FALSE(buffer.write_and_flush("Over 1.2\n", 9));
  refusing_with = 0;
  EXPECT_EQ(buffer.error(), ENOSPC);
  EXPECT_FALSE(buffer.write_and_flush("Extra 4\n", 8)) << "written after a failed write";
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(buffer.error(), ENOSPC);
}

}  // namespace
