/*
 * Moves the game's input and output between stream buffers and file descriptors. Reads refill a
 * block on demand; output gathers in a buffer until it fills or is flushed, and both paths out of
 * it end in the same all-or-fail write. The first error number is kept in the buffer, stops
 * further transfers, and can be fetched later through the stream.
 */
#include "console/standard_streams.h"

#include <cerrno>
#include <cstring>

#include "os/descriptor_io.h"

namespace standard_streams {

DescriptorInput::int_type DescriptorInput::underflow() {
  if (error() != 0) {
    return traits_type::eof();
  }
  const long long got = os::read_some(fd_, buffer_, sizeof buffer_);
  if (got < 0) {
    keep_error(errno);
  }
  // An end (0) is not kept as an error, so a later call reads the descriptor again; after a
  // failure it does not.
  if (got <= 0) {
    return traits_type::eof();
  }
  setg(buffer_, buffer_, buffer_ + got);
  return traits_type::to_int_type(buffer_[0]);
}

DescriptorOutput::DescriptorOutput(int fd, const os::SystemCalls& calls) : fd_(fd), calls_(&calls) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

bool DescriptorOutput::write_pending() {
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  const bool written = error() == 0 && os::write_all(fd_, pbase(), size, *calls_);
  if (!written) {
    // After an earlier failure errno may be stale here, but the first number kept stays.
    keep_error(errno);
  }
  setp(buffer_, buffer_ + sizeof buffer_);  // what could not be written is dropped
  return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!write_pending()) {
    return traits_type::eof();
  }
  // The buffer is empty now, so c has room; an end-of-file argument only asks for the write.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

// Text that fits goes in with one copy; the stream buffer's own way, byte
// counting and all, is kept for text that fills the buffer.
std::streamsize DescriptorOutput::xsputn(const char* text, std::streamsize count) {
  // An exact fit stays pending: with 8190 bytes held, 2 more are copied and nothing is written
  // yet.
  if (count <= epptr() - pptr()) {
    std::memcpy(pptr(), text, static_cast<std::size_t>(count));
    pbump(static_cast<int>(count));
    return count;
  }
  return std::streambuf::xsputn(text, count);
}

// A text longer than the buffer would have gone out in the buffer's pieces,
// and still does.
bool DescriptorOutput::write_and_flush(const char* text, std::size_t size) {
  // Pending text must go out first to keep the order. After a kept error the copy may succeed, but
  // the sync reports the failure.
  if (pptr() != pbase() || error() != 0 || size > sizeof buffer_) {
    const auto count = static_cast<std::streamsize>(size);
    return sputn(text, count) == count && pubsync() == 0;
  }
  if (!os::write_all(fd_, text, size, *calls_)) {
    keep_error(errno);
    return false;
  }
  return true;
}

int DescriptorOutput::sync() { return write_pending() ? 0 : -1; }

std::istream& input() {
  static DescriptorInput buffer(os::kStandardInput);
  static std::istream stream(&buffer);
  return stream;
}

std::ostream& output() {
  // Destroying the buffer writes nothing, so text must be flushed before the program ends.
  static DescriptorOutput buffer(os::kStandardOutput);
  static std::ostream stream(&buffer);
  return stream;
}

int kept_error(const std::ios& stream) {
  const auto* buffer = dynamic_cast<const ErrorKeepingBuffer*>(stream.rdbuf());
  return buffer != nullptr ? buffer->error() : 0;
}

void write_to_standard_error(const std::string& line) {
  write_bytes_to_standard_error(line.data(), line.size());
}

void write_bytes_to_standard_error(const char* text, std::size_t size) {
  static_cast<void>(os::write_all(os::kStandardError, text, size));
}

}  // namespace standard_streams
