/*
 * Two stream buffers that make the moment of a flush visible. Written text collects in unflushed_
 * until sync moves it to shown_. Each request for a key notes the state of both before a character
 * is given.
 */
#include "tests/support/screen_and_keys.h"

#include <gtest/gtest.h>

namespace testing_support {

Screen::int_type Screen::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    unflushed_ += traits_type::to_char_type(c);
  }
  return traits_type::not_eof(c);
}

std::streamsize Screen::xsputn(const char* text, std::streamsize count) {
  unflushed_.append(text, static_cast<std::size_t>(count));
  return count;
}

int Screen::sync() {
  shown_ += unflushed_;
  unflushed_.clear();
  return 0;
}

Keys::int_type Keys::underflow() {
  waits_.push_back({screen_.shown().size(), screen_.unflushed()});
  if (!screen_.unflushed().empty()) {
    ADD_FAILURE() << "the game waits for a key with output not yet flushed: \""
                  << screen_.unflushed() << "\"";
  }
  // The end counts as a wait too: two typed characters read to the end leave three entries in
  // waits_.
  if (next_ == typed_.size()) {
    return traits_type::eof();
  }
  // One character at a time, kept in the buffer so that it can be put back.
  current_ = typed_[next_++];
  setg(&current_, &current_, &current_ + 1);
  return traits_type::to_int_type(current_);
}

}  // namespace testing_support
