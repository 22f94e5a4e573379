#include "console/line_buffer.h"

#include <charconv>
#include <ostream>

#include "console/console.h"
#include "console/standard_streams.h"

namespace console {

LineBuffer::LineBuffer() : own_output_(descriptor_output()) {}

LineBuffer::~LineBuffer() { write_said(); }

// What has been said goes to the stream, unflushed, when the next piece
// would not fit after it.
void LineBuffer::make_room_for(std::size_t size) {
  if (size > kRoom - size_) {
    write_said();
  }
}

// Into the game's own buffer straight, without the stream's checks: a
// write that fails there is kept by the buffer and ends the game at the
// next flush, as it would through the stream.
void LineBuffer::write_to_stream(const char* text, std::size_t size) {
  const auto count = static_cast<std::streamsize>(size);
  if (own_output_ != nullptr) {
    own_output_->sputn(text, count);
  } else {
    out().write(text, count);
  }
}

void LineBuffer::add(const Shown& text) {
  make_room_for(text.size);
  if (text.size > kRoom) {
    out() << text;
    return;
  }
  size_ += copy_shown(text, line_ + size_);
}

// As a stream writes a number: decimal digits, a minus sign when below 0.
void LineBuffer::add_digits(long long number) {
  constexpr std::size_t kLongestNumber = 20;  // "-9223372036854775808"
  make_room_for(kLongestNumber);
  const std::to_chars_result written = std::to_chars(line_ + size_, line_ + kRoom, number);
  size_ = static_cast<std::size_t>(written.ptr - line_);
}

void LineBuffer::write_said() {
  if (size_ > 0) {
    write_to_stream(line_, size_);
    size_ = 0;
  }
}

void LineBuffer::end_line() {
  make_room_for(1);
  line_[size_++] = '\n';
  // A line the buffer could not write takes the stream's own way, which
  // fails it and ends the game.
  if (own_output_ == nullptr || !own_output_->write_and_flush(line_, size_)) {
    say_flushed(line_, size_);
  }
  size_ = 0;
}

}  // namespace console
