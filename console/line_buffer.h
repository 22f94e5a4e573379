#pragma once
// Lines put together in memory and handed to the game's stream one whole
// line at a time: the same bytes and the same flushes as console::say and
// console::say_line, with one insertion into the stream a line instead of
// one for every piece. The scoreboard, drawn before every ball, and the
// banner after it go out this way.
// In line_buffer.cpp; tested in tests/line_buffer_test.cpp.

#include <cstddef>
#include <cstring>
#include <string_view>

#include "console/shown_text.h"

namespace standard_streams {
class DescriptorOutput;
}

namespace console {

class LineBuffer {
 public:
  LineBuffer();
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;
  /// Anything said and not yet written goes to the stream, unflushed.
  ~LineBuffer();

  /// Adds every argument to the line, as console::say writes it.
  template <typename... Parts>
  void say(const Parts&... parts) {
    (add(parts), ...);
  }

  /// Adds every argument and one line end, writes the line to the stream
  /// in one piece and flushes, as console::say_line does.
  template <typename... Parts>
  void say_line(const Parts&... parts) {
    say(parts...);
    end_line();
  }

  /// Adds every argument and hands all that has been said to the stream in
  /// one piece, unflushed, as console::say leaves its text.
  template <typename... Parts>
  void say_unflushed(const Parts&... parts) {
    say(parts...);
    write_said();
  }

 private:
  // A scoreboard's line, or a banner, fits with room to spare. A line that
  // does not fit reaches the stream in more than one piece, with the same
  // bytes and the same flush.
  static constexpr std::size_t kRoom = 256;

  // Inline, so that a quoted text's length is known where it is said.
  void add(std::string_view text) {
    if (text.size() > kRoom - size_) {
      make_room_for(text.size());
      if (text.size() > kRoom) {
        write_to_stream(text.data(), text.size());
        return;
      }
    }
    std::memcpy(line_ + size_, text.data(), text.size());
    size_ += text.size();
  }
  void add(const Shown& text);
  void add(const char* text) { add(std::string_view(text)); }  // not as a truth
  // A character is itself and true and false are 1 and 0, as a stream
  // writes them; a whole number its digits.
  void add(char character) { add(std::string_view(&character, 1)); }
  void add(bool truth) { add(truth ? 1LL : 0LL); }
  void add(int number) { add(static_cast<long long>(number)); }
  // Most numbers on the scoreboard are a single digit (the runs of those
  // yet to bat, the balls of the over, the wickets): one character, put
  // here inline.
  void add(long long number) {
    if (number >= 0 && number <= 9 && size_ < kRoom) {
      line_[size_++] = static_cast<char>('0' + number);
    } else {
      add_digits(number);
    }
  }
  void add_digits(long long number);
  // A stream writes these as characters, not numbers: say which is meant.
  void add(signed char) = delete;
  void add(unsigned char) = delete;
  void make_room_for(std::size_t size);
  void write_to_stream(const char* text, std::size_t size);
  void end_line();
  void write_said();

  // The game's own output buffer, looked up once for all the lines (of a
  // whole scoreboard); null when the stream is another or has failed.
  standard_streams::DescriptorOutput* const own_output_;
  char line_[kRoom];
  std::size_t size_ = 0;
};

}  // namespace console
