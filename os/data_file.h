#pragma once
// The game's data files, the instruction pages and the team files, are read
// through here, each whole and at once. A file is refused, as one that cannot
// be opened, when it is missing or unreadable, when its name leads to
// anything but a plain file (a folder, a pipe, a device; links followed),
// when it is the game's own standard output, when it has more to give than a
// data file may hold, and when it is saved as UTF-16. Opening never waits,
// nor does reading: a file whose read would block is refused as one whose
// read failed.
// A UTF-8 byte-order mark at its very start is not part of its text.
// In data_file.cpp, over the system's side in data_file_platform.h; tested
// in tests/data_file_test.cpp (and _posix, _linux and _win32 beside it).

#include <cstddef>
#include <string>

#include "os/data_location.h"
#include "os/descriptor_io.h"

namespace os {

/// The most a data file may hold, in mebibytes and in bytes: far above the
/// shipped files (the largest is about 1 KB), and little enough to read at
/// once.
constexpr std::size_t kDataFileLimitMiB = 1;
constexpr std::size_t kDataFileLimit = kDataFileLimitMiB << 20;

/// What reading a file gave.
struct FileText {
  std::string text;  ///< every byte read, at most limit + 1 of them
  int error = 0;     ///< the error number of the read that failed, 0 if none did
};

/// Reads the file through `calls` (read_some_without_waiting) until its end,
/// the first failed read, or more than `limit` bytes; nothing is read after
/// any of them.
FileText read_up_to(int fd, std::size_t limit, const SystemCalls& calls = system_calls());

/// Why a data file gives the game no text, or not all of it.
enum class Refusal {
  None,
  CannotOpen,      // the system could not look at it or open it
  NotPlain,        // a folder, a pipe, a device, once links are followed
  StandardOutput,  // the very file the game writes its output to
  TooLarge,        // more than kDataFileLimit bytes to give
  Utf16,           // saved as UTF-16: it starts with FF FE or FE FF
  ReadFailed,      // a read failed part of the way
};

/// A data file opened by its fixed name (os/data_location.h) and read,
/// through the system's own calls or, in a test, stand-ins for its reads.
class DataFile {
 public:
  explicit DataFile(const char* name, const SystemCalls& calls = system_calls());

  /// False when the file was refused before its text could be had; true
  /// when it was read whole, or up to a read that failed part of the way.
  bool has_text() const { return refusal_ == Refusal::None || refusal_ == Refusal::ReadFailed; }

  /// True when a read failed part of the way: the text is what came before.
  bool read_failed() const { return refusal_ == Refusal::ReadFailed; }

  Refusal refusal() const { return refusal_; }

  /// The file's text (without a byte-order mark at its start); empty when
  /// it was refused.
  const std::string& text() const { return text_; }

  /// What went wrong, for the person who has to mend it, e.g. "cannot open
  /// inst1.txt (looked in . and /usr/share/games/cricket-chase): No such file or
  /// directory"; empty when nothing did.
  std::string problem() const;

 private:
  void open_and_read(const SystemCalls& calls);
  void read_whole(int fd, const SystemCalls& calls);

  std::string name_;
  DataFileLocation location_;
  Refusal refusal_ = Refusal::None;
  int error_ = 0;
  std::string text_;
};

}  // namespace os
