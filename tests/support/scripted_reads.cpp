#include "tests/support/scripted_reads.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

ScriptedReads* current = nullptr;

long long never_written(int /*fd*/, const char* /*data*/, std::size_t /*size*/) {
  ADD_FAILURE() << "a file that is only read is never written";
  errno = EBADF;
  return -1;
}

os::Readiness never_waited_for(int /*fd*/, bool /*for_output*/) {
  ADD_FAILURE() << "a read that never says not yet is never waited for";
  errno = ENOSYS;
  return os::Readiness::failed;
}

}  // namespace

os::SystemCalls reads_only(long long (*read_once)(int fd, char* buffer, std::size_t size)) {
  return {read_once, never_written, never_waited_for};
}

ScriptedReads::ScriptedReads(std::vector<std::string> pieces, int error)
    : pieces_(std::move(pieces)), error_(error) {
  EXPECT_EQ(current, nullptr) << "two scripts at once";
  current = this;
}

ScriptedReads::~ScriptedReads() { current = nullptr; }

const os::SystemCalls& ScriptedReads::calls() {
  static const os::SystemCalls scripted = reads_only(read_once);
  return scripted;
}

long long ScriptedReads::read_once(int /*fd*/, char* buffer, std::size_t size) {
  if (current == nullptr) {
    ADD_FAILURE() << "a scripted read with no script";
    errno = EBADF;
    return -1;
  }
  ScriptedReads& script = *current;
  ++script.reads_;
  if (script.all_read()) {
    ADD_FAILURE() << "read again after the script ended";
    return 0;
  }
  // The step to the next piece comes before the look at it, so a failing read uses up its piece
  // too: with "ab", "!" and an empty piece, three reads give 2, -1 and 0, and all_read is then
  // true.
  const std::string& piece = script.pieces_[script.next_++];
  if (piece == "!") {
    errno = script.error_;
    return -1;
  }
  // Checked because copy would cut a longer piece to the buffer's size without a word.
  EXPECT_LE(piece.size(), size);
  return static_cast<long long>(piece.copy(buffer, size));
}

}  // namespace testing_support
