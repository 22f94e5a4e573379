#include "os/typed_text.h"

#include <cstring>

namespace os {
namespace {

constexpr char16_t kCtrlZ = 0x1A;
constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kLineFeed = u'\n';
constexpr char32_t kReplacement = 0xFFFD;  // shown for half of a pair alone

bool is_high_half(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_half(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void TypedText::start_again_if_all_given() {
  if (given_ == made_) {
    made_ = 0;
    given_ = 0;
  }
}

std::size_t TypedText::take(const char16_t* units, std::size_t count) {
  start_again_if_all_given();
  std::size_t taken = 0;
  while (taken < count && !input_ended_ && made_ + kMostPerUnit <= sizeof bytes_) {
    put_unit(units[taken++]);
  }
  return taken;
}

long long TypedText::give(char* buffer, std::size_t size) {
  if (given_ < made_) {
    const std::size_t left = made_ - given_;
    const std::size_t count = left < size ? left : size;
    std::memcpy(buffer, bytes_ + given_, count);
    given_ += count;
    return static_cast<long long>(count);
  }
  if (input_ended_) {
    input_ended_ = false;  // once: the console is read again after it
    return 0;
  }
  return -1;
}

void TypedText::end_input() {
  start_again_if_all_given();
  if (high_half_ != 0) {
    high_half_ = 0;
    put(kReplacement);
  }
  if (carriage_return_) {
    carriage_return_ = false;
    put(kCarriageReturn);
  }
  dropping_line_ = false;
  input_ended_ = true;
}

// Ctrl-Z first on a line makes the whole line, up to its line feed, the
// end of input, whatever it holds. A carriage return waits for the next
// unit: with a line feed it makes one line feed, before anything else it
// stays, in its place. The halves of a pair make one character; a half
// alone is U+FFFD.
void TypedText::put_unit(char16_t unit) {
  if (dropping_line_) {
    if (unit == kLineFeed) {
      dropping_line_ = false;
      input_ended_ = true;
    }
    return;
  }
  if (carriage_return_) {
    carriage_return_ = false;
    if (unit != kLineFeed) {
      put(kCarriageReturn);
    }
  }
  if (high_half_ != 0) {
    const char16_t high = high_half_;
    high_half_ = 0;
    if (is_low_half(unit)) {
      put(0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (unit - 0xDC00));
      return;
    }
    put(kReplacement);
  }
  if (is_high_half(unit)) {
    high_half_ = unit;
  } else if (is_low_half(unit)) {
    put(kReplacement);
  } else {
    put_line_unit(unit);
  }
}

void TypedText::put_line_unit(char16_t unit) {
  if (unit == kCarriageReturn) {
    carriage_return_ = true;
  } else if (unit == kCtrlZ && line_start_) {
    dropping_line_ = true;
  } else {
    put(unit);
  }
}

void TypedText::put(char32_t character) {
  char* out = bytes_ + made_;
  if (character < 0x80) {
    *out++ = static_cast<char>(character);
  } else if (character < 0x800) {
    *out++ = static_cast<char>(0xC0 | (character >> 6));
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (character >> 12));
    *out++ = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (character >> 18));
    *out++ = static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  }
  made_ = static_cast<std::size_t>(out - bytes_);
  line_start_ = character == kLineFeed;
}

}  // namespace os
