#pragma once
// What a player types at a Windows console, as the game reads it: the
// console hands out the keys as UTF-16 (ReadConsoleW), whatever its code
// page, and the game reads UTF-8 bytes, the same bytes a Linux terminal
// gives for the same keys. The console's line ends (carriage return, line
// feed) read as one line feed, and a line that begins with Ctrl-Z reads,
// once Enter ends it, as the end of input, as on a console read as bytes.
// Plain code with no call of the system, so that the tests of every build
// that has them, not the Windows build's alone, test it.
// In typed_text.cpp; tested in tests/typed_text_test.cpp.

#include <cstddef>

namespace os {

/// Turns the console's UTF-16 units into UTF-8 bytes, keeping across
/// reads whatever a read cut in two: half of a surrogate pair, a carriage
/// return whose line feed is still to come, the bytes not yet handed out.
class TypedText {
 public:
  /// Takes up to count of the units the console gave and returns how many
  /// it took. It stops early when its bytes would not fit, and after a
  /// line that ends the input; the units it did not take are for the next
  /// call, once the bytes have been handed out.
  std::size_t take(const char16_t* units, std::size_t count);

  /// Hands out up to size of the bytes made so far: their count; or 0 for
  /// the end of input (a line that began with Ctrl-Z), once; or -1 when
  /// there is nothing yet and the console is to be read again.
  long long give(char* buffer, std::size_t size);

  /// The console gave nothing: the end of its input. What was kept to see
  /// what follows (a carriage return, a first half of a pair) is made into
  /// bytes, and once they are handed out give() answers the end, once.
  /// Called when give() has answered -1, so every byte made was handed out.
  void end_input();

 private:
  void start_again_if_all_given();
  void put(char32_t character);
  void put_unit(char16_t unit);
  void put_line_unit(char16_t unit);

  // Room for the most that one unit can make: the first half of a pair
  // that it leaves alone, shown as U+FFFD, then itself, a character of up to
  // three bytes. (A carriage return that waited for it makes one byte, but
  // never with such a half; a pair's second half makes four bytes alone.)
  static constexpr std::size_t kMostPerUnit = 6;

  char bytes_[1024] = {};
  std::size_t made_ = 0;          // bytes made
  std::size_t given_ = 0;         // of them, bytes handed out
  char16_t high_half_ = 0;        // the first half of a pair, waiting for its second
  bool carriage_return_ = false;  // a carriage return, waiting to see what follows
  bool line_start_ = true;
  bool dropping_line_ = false;  // in a line that began with Ctrl-Z
  bool input_ended_ = false;    // such a line was ended: the end, not yet handed out
};

}  // namespace os
