#include "os/data_file.h"

#include <cerrno>
#include <string>

#include "os/data_file_platform.h"
#include "os/descriptor_io.h"
#include "os/error_text.h"

namespace os {
namespace {

constexpr const char kUtf8Mark[] = "\xEF\xBB\xBF";
constexpr const char kUtf16LittleEndianMark[] = "\xFF\xFE";
constexpr const char kUtf16BigEndianMark[] = "\xFE\xFF";

// Searching backwards from position 0 can match only at the start, so the rest of a long text is
// not scanned.
bool starts_with(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

// "." or ". and /usr/share/games/cricket-chase": the working folder, then
// the installed one where the game knows it.
std::string listed(const std::vector<std::string>& folders) {
  std::string list;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) {
      list += " and ";
    }
    list += folders[i];
  }
  return list;
}

std::string reason(Refusal refusal, int error) {
  switch (refusal) {
    case Refusal::None:
      return {};
    case Refusal::NotPlain:
      return "not a plain file";
    case Refusal::StandardOutput:
      return "it is the game's own standard output";
    case Refusal::TooLarge:
      return "larger than " + std::to_string(kDataFileLimitMiB) + " MiB";
    case Refusal::Utf16:
      return "saved as UTF-16; save it as UTF-8";
    case Refusal::CannotOpen:
    case Refusal::ReadFailed:
      break;
  }
  return error_text(error);
}

}  // namespace

FileText read_up_to(int fd, std::size_t limit, const SystemCalls& calls) {
  // Each read goes straight into the text, which grows a block at a time:
  // a block of the stack would be too much for a small stack.
  constexpr std::size_t kBlock = 16384;
  FileText file;
  while (file.text.size() <= limit) {
    const std::size_t had = file.text.size();
    const std::size_t room = limit + 1 - had;
    file.text.resize(had + (room < kBlock ? room : kBlock));
    const long long got =
        read_some_without_waiting(fd, &file.text[had], file.text.size() - had, calls);
    file.text.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
    if (got < 0) {
      file.error = errno != 0 ? errno : EIO;
      break;
    }
    if (got == 0) {
      break;
    }
  }
  return file;
}

DataFile::DataFile(const char* name, const SystemCalls& calls)
    : name_(name), location_(locate_data_file(name)) {
  open_and_read(calls);
}

// A name that leads to a folder, a pipe or a device is refused on the look
// alone: opening one may wait, or do what the device does on an open.
void DataFile::open_and_read(const SystemCalls& calls) {
  const char* path = location_.path.c_str();
  const PathKind kind = check_regular(path);
  if (kind == PathKind::NotPlain) {
    refusal_ = Refusal::NotPlain;
    return;
  }
  const int fd = kind == PathKind::Regular ? open_regular(path) : -1;
  if (fd == kNotPlain) {
    refusal_ = Refusal::NotPlain;
  } else if (fd < 0) {
    refusal_ = Refusal::CannotOpen;
    error_ = errno;
  } else {
    read_whole(fd, calls);
    close_file(fd);
  }
}

void DataFile::read_whole(int fd, const SystemCalls& calls) {
  if (is_standard_output(fd)) {
    refusal_ = Refusal::StandardOutput;
    return;
  }
  FileText file = read_up_to(fd, kDataFileLimit, calls);
  if (file.text.size() > kDataFileLimit) {
    refusal_ = Refusal::TooLarge;
  } else if (starts_with(file.text, kUtf16LittleEndianMark) ||
             starts_with(file.text, kUtf16BigEndianMark)) {
    refusal_ = Refusal::Utf16;
  } else {
    if (file.error != 0) {
      refusal_ = Refusal::ReadFailed;
      error_ = file.error;
    }
    text_ = std::move(file.text);
    if (starts_with(text_, kUtf8Mark)) {
      text_.erase(0, sizeof kUtf8Mark - 1);
    }
  }
}

std::string DataFile::problem() const {
  if (refusal_ == Refusal::None) {
    return {};
  }
  const char* verb = refusal_ == Refusal::ReadFailed ? "cannot read " : "cannot open ";
  const char* only_here =
      location_.own_place_unknown ? " only, as the game cannot tell where it is installed" : "";
  return verb + name_ + " (looked in " + listed(location_.folders) + only_here +
         "): " + reason(refusal_, error_);
}

}  // namespace os
