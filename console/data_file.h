#pragma once
// The game's data files, the instruction pages and the team files, are read
// through here. A name that leads to anything but a plain file (a folder, a
// pipe, a device; links followed) counts as a file that cannot be opened,
// opening never waits, and a read that fails is told apart from the end of
// the file.

#include <cstddef>
#include <istream>
#include <streambuf>

namespace console {

/// A file's bytes as a stream, fetched a block at a time through `read`.
/// The first read that fails ends the stream and is remembered; after the
/// end or a failure nothing more is read.
class FileReadBuffer : public std::streambuf {
 public:
  /// Up to size bytes of the file: the count, 0 at the end, -1 on a failure.
  using ReadSome = long long (*)(int fd, char* buffer, std::size_t size);

  /// A negative fd gives an empty stream whose reading never fails.
  FileReadBuffer(int fd, ReadSome read);

  bool read_failed() const { return failed_; }

 protected:
  int_type underflow() override;

 private:
  int fd_;
  ReadSome read_;
  bool done_;
  bool failed_;
  char block_[16384];
};

/// A data file opened by its fixed name: from the working directory when an
/// entry of that name is there, else from the installed data folder.
class DataFile {
 public:
  explicit DataFile(const char* name);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  /// False when the file is missing, unreadable or not a plain file.
  bool is_open() const { return fd_ >= 0; }

  /// The file's text; it ends at the end of the file or at a failed read.
  std::istream& stream() { return stream_; }

  /// True once a read of the file has failed, rather than reached its end.
  bool read_failed() const { return buffer_.read_failed(); }

 private:
  int fd_;
  FileReadBuffer buffer_;
  std::istream stream_;
};

}  // namespace console
