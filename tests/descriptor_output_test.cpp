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

long long take_write(int /*fd*/, const char* data, std::size_t size) {
  arrived.append(data, size);
  writes.push_back(size);
  return static_cast<long long>(size);
}

long long no_read(int /*fd*/, char* /*buffer*/, std::size_t /*size*/) {
  errno = EBADF;
  return -1;
}

descriptor_io::Readiness no_wait(int /*fd*/, bool /*for_output*/) {
  return descriptor_io::Readiness::failed;
}

const descriptor_io::SystemCalls kTakenWrites{no_read, take_write, no_wait};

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

}  // namespace
