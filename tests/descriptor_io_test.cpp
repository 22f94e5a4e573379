// The loops around the system's single reads and writes, run on stand-in
// calls that follow a script: what is made again after a signal or a "not
// yet", what ends the loop, and that a write taking nothing cannot spin.

#include "os/descriptor_io.h"

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One step of a script: a call gives `result` (a count, or -1 with `error`).
// A wait step stands for one wait on the descriptor.
struct Step {
  enum Kind { Read, Write, Wait } kind;
  long long result;
  int error;
};

std::vector<Step> script;
std::size_t next_step = 0;
std::string written;

const Step& take(Step::Kind kind) {
  static const Step past_the_end{Step::Read, -1, EBADF};
  if (next_step >= script.size()) {
    ADD_FAILURE() << "a call after the script ended";
    return past_the_end;
  }
  const Step& step = script[next_step++];
  EXPECT_EQ(step.kind, kind) << "step " << next_step;
  errno = step.error;
  return step;
}

long long scripted_read(int /*fd*/, char* buffer, std::size_t size) {
  const Step& step = take(Step::Read);
  for (long long i = 0; i < step.result && static_cast<std::size_t>(i) < size; ++i) {
    buffer[i] = static_cast<char>('a' + i);
  }
  return step.result;
}

long long scripted_write(int /*fd*/, const char* data, std::size_t size) {
  const Step& step = take(Step::Write);
  if (step.result > 0) {
    EXPECT_LE(static_cast<std::size_t>(step.result), size);
    written.append(data, static_cast<std::size_t>(step.result));
  }
  return step.result;
}

// A wait step's result: kReady, kHungUp or kFailed.
os::Readiness scripted_wait(int /*fd*/, bool /*for_output*/) {
  switch (take(Step::Wait).result) {
    case 0:
      return os::Readiness::ready;
    case 1:
      return os::Readiness::hung_up;
    default:
      return os::Readiness::failed;
  }
}

const os::SystemCalls kScripted{scripted_read, scripted_write, scripted_wait};

void follow(std::vector<Step> steps) {
  script = std::move(steps);
  next_step = 0;
  written.clear();
}

void expect_script_used_up() { EXPECT_EQ(next_step, script.size()) << "steps left unused"; }

constexpr Step::Kind kRead = Step::Read;
constexpr Step::Kind kWrite = Step::Write;
constexpr Step::Kind kWait = Step::Wait;
constexpr long long kReady = 0;    // a wait that ends with the descriptor ready
constexpr long long kFailed = -1;  // a call or a wait that fails with the error given
constexpr long long kHungUp = 1;   // a wait that ends as the other end has gone

struct ReadCase {
  const char* label;
  std::vector<Step> steps;
  long long result;
  int error;  // errno after a result of -1
};

TEST(DescriptorIoReadSome, EachScript) {
  const ReadCase cases[] = {
      {"data at once", {{kRead, 3, 0}}, 3, 0},
      {"the end at once", {{kRead, 0, 0}}, 0, 0},
      {"a signal, then data", {{kRead, kFailed, EINTR}, {kRead, 2, 0}}, 2, 0},
      {"signals, then the end",
       {{kRead, kFailed, EINTR}, {kRead, kFailed, EINTR}, {kRead, 0, 0}},
       0,
       0},
      {"not yet, a wait, then data",
       {{kRead, kFailed, EAGAIN}, {kWait, kReady, 0}, {kRead, 4, 0}},
       4,
       0},
      {"not yet, a wait cut short by a signal, then data",
       {{kRead, kFailed, EAGAIN}, {kWait, kFailed, EINTR}, {kRead, 1, 0}},
       1,
       0},
      {"not yet, and the wait fails",
       {{kRead, kFailed, EAGAIN}, {kWait, kFailed, EINVAL}},
       -1,
       EINVAL},
      {"not yet, and the other end has gone: the end, with no more reads",
       {{kRead, kFailed, EAGAIN}, {kWait, kHungUp, 0}},
       0,
       0},
      {"not yet, and the wait finds the descriptor in error",
       {{kRead, kFailed, EAGAIN}, {kWait, kFailed, EIO}},
       -1,
       EIO},
      {"an error", {{kRead, kFailed, EIO}}, -1, EIO},
      {"a signal, then an error", {{kRead, kFailed, EINTR}, {kRead, kFailed, EISDIR}}, -1, EISDIR},
  };
  for (const ReadCase& c : cases) {
    follow(c.steps);
    char buffer[8] = {};
    const long long got = os::read_some(5, buffer, sizeof buffer, kScripted);
    EXPECT_EQ(got, c.result) << c.label;
    if (c.result < 0) {
      EXPECT_EQ(errno, c.error) << c.label;
    }
    expect_script_used_up();
  }
}

// A data file's read: made again after a signal, never waited on.
TEST(DescriptorIoReadSomeWithoutWaiting, EachScript) {
  const ReadCase cases[] = {
      {"data at once", {{kRead, 3, 0}}, 3, 0},
      {"the end at once", {{kRead, 0, 0}}, 0, 0},
      {"a signal, then data", {{kRead, kFailed, EINTR}, {kRead, 2, 0}}, 2, 0},
      {"not yet, with no wait", {{kRead, kFailed, EAGAIN}}, -1, EAGAIN},
      {"would block, with no wait", {{kRead, kFailed, EWOULDBLOCK}}, -1, EWOULDBLOCK},
      {"a signal, then not yet", {{kRead, kFailed, EINTR}, {kRead, kFailed, EAGAIN}}, -1, EAGAIN},
      {"an error", {{kRead, kFailed, EIO}}, -1, EIO},
  };
  for (const ReadCase& c : cases) {
    follow(c.steps);
    char buffer[8] = {};
    const long long got = os::read_some_without_waiting(5, buffer, sizeof buffer, kScripted);
    EXPECT_EQ(got, c.result) << c.label;
    if (c.result < 0) {
      EXPECT_EQ(errno, c.error) << c.label;
    }
    expect_script_used_up();
  }
}

struct WriteCase {
  const char* label;
  std::vector<Step> steps;
  bool all_written;
  int error;  // errno after a failure
};

TEST(DescriptorIoWriteAll, EachScript) {
  // Every case writes "batsman" (7 bytes).
  const WriteCase cases[] = {
      {"all at once", {{kWrite, 7, 0}}, true, 0},
      {"a byte at a time, with a signal between",
       {{kWrite, 1, 0}, {kWrite, kFailed, EINTR}, {kWrite, 1, 0}, {kWrite, 5, 0}},
       true,
       0},
      {"a full non-blocking pipe, a wait, the rest",
       {{kWrite, 3, 0}, {kWrite, kFailed, EAGAIN}, {kWait, kReady, 0}, {kWrite, 4, 0}},
       true,
       0},
      {"a wait cut short by a signal",
       {{kWrite, kFailed, EAGAIN}, {kWait, kFailed, EINTR}, {kWrite, 7, 0}},
       true,
       0},
      {"a full disk", {{kWrite, 2, 0}, {kWrite, kFailed, ENOSPC}}, false, ENOSPC},
      {"a reader gone", {{kWrite, kFailed, EPIPE}}, false, EPIPE},
      {"a write that takes nothing is not made again", {{kWrite, 0, 0}}, false, EIO},
      {"nor after some bytes", {{kWrite, 4, 0}, {kWrite, 0, 0}}, false, EIO},
      {"a wait that fails", {{kWrite, kFailed, EAGAIN}, {kWait, kFailed, EBADF}}, false, EBADF},
      {"a reader that hung up while waited on is not written to again",
       {{kWrite, 3, 0}, {kWrite, kFailed, EAGAIN}, {kWait, kHungUp, 0}},
       false,
       EIO},
  };
  for (const WriteCase& c : cases) {
    follow(c.steps);
    const bool all = os::write_all(5, "batsman", 7, kScripted);
    EXPECT_EQ(all, c.all_written) << c.label;
    if (c.all_written) {
      EXPECT_EQ(written, "batsman") << c.label;
    } else {
      EXPECT_EQ(errno, c.error) << c.label;
    }
    expect_script_used_up();
  }
}

TEST(DescriptorIoWriteAll, NothingToWriteMakesNoCall) {
  follow({});
  EXPECT_TRUE(os::write_all(5, "", 0, kScripted));
}

}  // namespace
