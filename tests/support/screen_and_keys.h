#pragma once
// The console as a test sees it: a screen that shows only what the game has
// flushed, and keys handed to the game one at a time, each time checking
// that everything the game wrote before waiting for it is on the screen.

#include <cstddef>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// What the game writes. Bytes reach the screen only with a flush; until
/// then they wait, as in a real output buffer of unlimited size.
class Screen : public std::streambuf {
 public:
  /// What has been flushed to the screen.
  const std::string& shown() const { return shown_; }
  /// What has been written since the last flush.
  const std::string& unflushed() const { return unflushed_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  std::string shown_;
  std::string unflushed_;
};

/// The screen as the game left it when it asked for the next key.
struct KeyWait {
  std::size_t shown_bytes;  // how much of the output was on the screen
  std::string unflushed;    // should always be empty
};

/// What the player types, one character per request. A request with output
/// still unflushed is a failure of the running test.
class Keys : public std::streambuf {
 public:
  Keys(std::string typed, const Screen& screen) : typed_(std::move(typed)), screen_(screen) {}

  /// Every request for a key, in order (the last one may find the end).
  const std::vector<KeyWait>& waits() const { return waits_; }

 protected:
  int_type underflow() override;

 private:
  std::string typed_;
  std::size_t next_ = 0;
  const Screen& screen_;
  std::vector<KeyWait> waits_;
  char current_ = 0;
};

}  // namespace testing_support
