/*
 * Feeds a file to an istream through one fixed block, refilled once its characters are used up.
 */
#include "console/data_file.h"

#include "console/data_file_platform.h"
#include "console/data_location.h"

namespace console {

FileReadBuffer::FileReadBuffer(int fd, ReadSome read)
    : fd_(fd), read_(read), done_(fd < 0), failed_(false), block_{} {}

FileReadBuffer::int_type FileReadBuffer::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  if (done_) {
    return traits_type::eof();
  }
  const long long got = read_(fd_, block_, sizeof block_);
  // Both outcomes set done_, so a later call returns the end without reading again.
  if (got <= 0) {
    done_ = true;
    failed_ = got < 0;
    return traits_type::eof();
  }
  setg(block_, block_, block_ + got);
  return traits_type::to_int_type(*gptr());
}

// Members initialise in declaration order: fd_ must precede buffer_, which copies it, and buffer_
// must precede stream_.
DataFile::DataFile(const char* name)
    : fd_(data_file_platform::open_regular(data_file_path(name).c_str())),
      buffer_(fd_, data_file_platform::read_some),
      stream_(&buffer_) {}

DataFile::~DataFile() {
  if (fd_ >= 0) {
    data_file_platform::close_file(fd_);
  }
}

}  // namespace console
