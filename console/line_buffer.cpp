#include "console/line_buffer.h"

#include <charconv>
#include <utility>

#include "console/console.h"

namespace console {

namespace {

constexpr std::size_t kRoomForALine = 128;  // a longer line makes room for itself

// The room of the last buffer that went, taken by the next one, so that a
// scoreboard a ball does not ask for memory again and again. A buffer made
// while another is in use finds none here and makes its own.
std::string& spare_room() {
  static std::string room;
  return room;
}

}  // namespace

LineBuffer::LineBuffer() : line_(std::move(spare_room())) {
  line_.clear();
  line_.reserve(kRoomForALine);
}

LineBuffer::~LineBuffer() {
  write_said();
  spare_room() = std::move(line_);
}

void LineBuffer::add(const Shown& text) { append_shown(line_, text); }

// As a stream writes a number: decimal digits, a minus sign when below 0.
// Most numbers on the scoreboard are a single digit (the runs of those yet
// to bat, the balls of the over, the wickets), which is one character.
void LineBuffer::add(long long number) {
  if (number >= 0 && number <= 9) {
    line_ += static_cast<char>('0' + number);
    return;
  }
  char digits[24];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, number);
  line_.append(digits, static_cast<std::size_t>(written.ptr - digits));
}

void LineBuffer::write_said() {
  if (!line_.empty()) {
    out().write(line_.data(), static_cast<std::streamsize>(line_.size()));
    line_.clear();
  }
}

void LineBuffer::end_line() {
  line_ += '\n';
  say_whole_line(line_.data(), line_.size());
  line_.clear();
}

}  // namespace console
