// The game's own standard streams over real descriptors (what reaches them,
// when, and why a read or a write failed), and the raw reads and writes
// under them: waiting on a descriptor that does not block, and going on
// after a signal.

#include "console/standard_streams.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "os/descriptor_io.h"

namespace {
using namespace std::chrono_literals;
using os::read_some;
using os::write_all;
using standard_streams::DescriptorInput;
using standard_streams::DescriptorOutput;

// A descriptor closed again when the test is done with it.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { close_now(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int fd() const { return fd_; }
  void reset(int fd) {
    close_now();
    fd_ = fd;
  }
  void close_now() {
    if (fd_ >= 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  void make_nonblocking() const {
    ASSERT_EQ(fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK), 0);
  }

 private:
  int fd_;
};

struct Pipe {
  Pipe() {
    int fds[2] = {-1, -1};
    EXPECT_EQ(pipe(fds), 0);
    reader.reset(fds[0]);
    writer.reset(fds[1]);
  }
  Descriptor reader;
  Descriptor writer;
};

// Everything that comes out of the descriptor until its writer closes.
std::string drain(int fd) {
  std::string all;
  char block[4096];
  for (;;) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got <= 0) {
      return all;
    }
    all.append(block, static_cast<std::size_t>(got));
    std::this_thread::sleep_for(100us);  // a slow reader: the writer must wait for room
  }
}

std::string bytes_of_length(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    text += static_cast<char>('a' + i % 23);
  }
  return text;
}

TEST(DescriptorOutput, WritesNothingBeforeAFlushAndThenAllOfIt) {
  Pipe pipe;
  pipe.reader.make_nonblocking();
  DescriptorOutput buffer(pipe.writer.fd());
  std::ostream out(&buffer);
  out << "batsman " << 1 << ':';
  char got[32] = {};
  EXPECT_EQ(read(pipe.reader.fd(), got, sizeof got), -1) << "written before the flush";
  out.flush();
  EXPECT_TRUE(out.good());
  ASSERT_EQ(read(pipe.reader.fd(), got, sizeof got), 10);
  EXPECT_EQ(std::string(got, 10), "batsman 1:");
}

TEST(DescriptorOutput, MoreThanItsBufferArrivesWholeAndInOrder) {
  Pipe pipe;
  const std::string text = bytes_of_length(200000);
  std::string arrived;
  std::thread reader([&] { arrived = drain(pipe.reader.fd()); });
  {
    DescriptorOutput buffer(pipe.writer.fd());
    std::ostream out(&buffer);
    out << text.substr(0, 5) << text.substr(5);
    out.flush();
    EXPECT_TRUE(out.good());
  }
  pipe.writer.close_now();
  reader.join();
  EXPECT_EQ(arrived.size(), text.size());
  EXPECT_TRUE(arrived == text);
}

TEST(DescriptorOutput, KeepsWhyAFlushFailed) {
  Descriptor full(open("/dev/full", O_WRONLY));
  ASSERT_GE(full.fd(), 0);
  DescriptorOutput buffer(full.fd());
  std::ostream out(&buffer);
  EXPECT_EQ(standard_streams::kept_error(out), 0);
  out << "Player 1:";
  out.flush();
  EXPECT_TRUE(out.bad());
  EXPECT_EQ(buffer.error(), ENOSPC);
  EXPECT_EQ(standard_streams::kept_error(out), ENOSPC);
}

TEST(DescriptorInput, ReadsToTheEndWithoutAnError) {
  Pipe pipe;
  ASSERT_TRUE(write_all(pipe.writer.fd(), "2 x\n3\n", 6));
  pipe.writer.close_now();
  DescriptorInput buffer(pipe.reader.fd());
  std::istream in(&buffer);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "2 x\n3\n");
  EXPECT_EQ(standard_streams::kept_error(in), 0);
}

TEST(DescriptorInput, KeepsWhyAReadFailedAndReadsNoMore) {
  Descriptor folder(open(".", O_RDONLY | O_DIRECTORY));
  ASSERT_GE(folder.fd(), 0);
  DescriptorInput buffer(folder.fd());
  std::istream in(&buffer);
  EXPECT_EQ(in.get(), std::istream::traits_type::eof());
  EXPECT_EQ(standard_streams::kept_error(in), EISDIR);
  // The same descriptor number now holds answers; a failed input stays failed.
  Pipe pipe;
  ASSERT_TRUE(write_all(pipe.writer.fd(), "1\n", 2));
  ASSERT_EQ(dup2(pipe.reader.fd(), folder.fd()), folder.fd());
  in.clear();
  EXPECT_EQ(in.get(), std::istream::traits_type::eof());
  EXPECT_EQ(buffer.error(), EISDIR);
}

TEST(DescriptorInput, KeepsTheErrorOfAClosedDescriptor) {
  Pipe pipe;
  const int closed = pipe.reader.fd();
  pipe.reader.close_now();
  DescriptorInput buffer(closed);
  std::istream in(&buffer);
  EXPECT_EQ(in.get(), std::istream::traits_type::eof());
  EXPECT_EQ(buffer.error(), EBADF);
}

TEST(ReadSome, WaitsOnANonBlockingDescriptorForALateWriter) {
  Pipe pipe;
  pipe.reader.make_nonblocking();
  std::thread writer([&] {
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(write_all(pipe.writer.fd(), "5\n", 2));
  });
  char got[8] = {};
  const long long count = read_some(pipe.reader.fd(), got, sizeof got);
  writer.join();
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::string(got, 2), "5\n");
}

std::atomic<int> signals_seen{0};
void count_signal(int /*signal*/) { ++signals_seen; }

// A signal that comes while the game waits for a key, with a handler that
// does not restart calls, in the read itself or in the wait for a
// non-blocking descriptor.
class ReadSomeAfterASignal : public testing::TestWithParam<bool> {};

TEST_P(ReadSomeAfterASignal, GoesOnReading) {
  struct sigaction counting {};
  counting.sa_handler = count_signal;
  sigemptyset(&counting.sa_mask);
  counting.sa_flags = 0;  // no SA_RESTART: the read or the wait gives EINTR
  struct sigaction previous {};
  ASSERT_EQ(sigaction(SIGUSR1, &counting, &previous), 0);
  signals_seen = 0;
  Pipe pipe;
  if (GetParam()) {
    pipe.reader.make_nonblocking();
  }
  const pthread_t waiting = pthread_self();
  std::thread writer([&] {
    std::this_thread::sleep_for(100ms);
    pthread_kill(waiting, SIGUSR1);
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(write_all(pipe.writer.fd(), "7\n", 2));
  });
  char got[8] = {};
  const long long count = read_some(pipe.reader.fd(), got, sizeof got);
  writer.join();
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_EQ(signals_seen, 1);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::string(got, 2), "7\n");
}

INSTANTIATE_TEST_SUITE_P(Descriptors, ReadSomeAfterASignal, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "NonBlocking" : "Blocking";
                         });

TEST(ReadSome, GivesZeroAtTheEndAndMinusOneOnAnError) {
  Pipe pipe;
  pipe.writer.close_now();
  char got[8] = {};
  EXPECT_EQ(read_some(pipe.reader.fd(), got, sizeof got), 0);
  Descriptor folder(open(".", O_RDONLY | O_DIRECTORY));
  ASSERT_GE(folder.fd(), 0);
  EXPECT_EQ(read_some(folder.fd(), got, sizeof got), -1);
  EXPECT_EQ(errno, EISDIR);
}

TEST(WriteAll, PutsEveryByteThroughANonBlockingPipe) {
  Pipe pipe;
  pipe.writer.make_nonblocking();
  const std::string text = bytes_of_length(1 << 20);
  std::string arrived;
  std::thread reader([&] { arrived = drain(pipe.reader.fd()); });
  EXPECT_TRUE(write_all(pipe.writer.fd(), text.data(), text.size()));
  pipe.writer.close_now();
  reader.join();
  EXPECT_EQ(arrived.size(), text.size());
  EXPECT_TRUE(arrived == text);
}

// Standard output is a pipe already full when the game writes, and a signal
// comes (a handler without SA_RESTART) while the write waits for room: the
// write is made again, and every byte arrives once the reader reads.
TEST(WriteAll, GoesOnAfterASignalWhileAFullPipeWaitsForRoom) {
  struct sigaction counting {};
  counting.sa_handler = count_signal;
  sigemptyset(&counting.sa_mask);
  counting.sa_flags = 0;
  struct sigaction previous {};
  ASSERT_EQ(sigaction(SIGUSR1, &counting, &previous), 0);
  signals_seen = 0;
  Pipe pipe;
  // Fill the pipe to the brim, then make the writer wait again.
  pipe.writer.make_nonblocking();
  std::string filler;
  const std::string block(4096, 'f');
  for (ssize_t put = 0; (put = write(pipe.writer.fd(), block.data(), block.size())) > 0;) {
    filler.append(block, 0, static_cast<std::size_t>(put));
  }
  ASSERT_EQ(errno, EAGAIN);
  ASSERT_EQ(fcntl(pipe.writer.fd(), F_SETFL, fcntl(pipe.writer.fd(), F_GETFL) & ~O_NONBLOCK), 0);
  const std::string text = bytes_of_length(3000);
  std::string arrived;
  const pthread_t writing = pthread_self();
  std::thread reader([&] {
    std::this_thread::sleep_for(100ms);
    pthread_kill(writing, SIGUSR1);  // the write has taken nothing yet: EINTR
    std::this_thread::sleep_for(100ms);
    arrived = drain(pipe.reader.fd());
  });
  const bool all = write_all(pipe.writer.fd(), text.data(), text.size());
  const int error = errno;
  pipe.writer.close_now();
  reader.join();
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_EQ(signals_seen, 1);
  EXPECT_TRUE(all) << "error " << error;
  EXPECT_EQ(arrived.size(), filler.size() + text.size());
  EXPECT_TRUE(arrived == filler + text);
}

TEST(WriteAll, FailsOnAFullDevice) {
  Descriptor full(open("/dev/full", O_WRONLY));
  ASSERT_GE(full.fd(), 0);
  EXPECT_FALSE(write_all(full.fd(), "x", 1));
  EXPECT_EQ(errno, ENOSPC);
}

}  // namespace
