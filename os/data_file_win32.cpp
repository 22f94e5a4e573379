// Opening a data file on Windows: in binary mode, so a Ctrl-Z byte is an
// ordinary character and a page is copied exactly as it is stored. The
// game's paths are UTF-8; they are opened through the wide-character calls,
// so a data folder whose path holds any character (C:\Users\José, a folder
// named in Cyrillic or Chinese) is found whatever the ANSI code page.

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <windows.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "os/data_file_platform.h"
#include "os/descriptor_platform.h"

namespace os {
namespace {

bool is_regular(unsigned short mode) { return (mode & _S_IFMT) == _S_IFREG; }

// The UTF-8 path as UTF-16; empty when it is not valid UTF-8.
std::wstring wide_path(const char* path) {
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
  if (length <= 1) {
    return {};
  }
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide.data(), length) != length) {
    return {};
  }
  wide.resize(static_cast<std::size_t>(length) - 1);  // the count held the closing zero
  return wide;
}

// The volume and the file index, which tell one file from every other while
// it is open; false for a console, a pipe or a closed descriptor.
bool identify(int fd, BY_HANDLE_FILE_INFORMATION& info) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_DISK &&
         GetFileInformationByHandle(handle, &info) != 0;
}

}  // namespace

PathKind check_regular(const char* path) {
  // A folder or a device (CON, NUL, a serial port) is never opened at all.
  const std::wstring wide = wide_path(path);
  if (wide.empty()) {
    errno = EINVAL;
    return PathKind::Unknown;
  }
  struct _stat64 status {};
  if (_wstat64(wide.c_str(), &status) != 0) {
    return PathKind::Unknown;
  }
  return is_regular(status.st_mode) ? PathKind::Regular : PathKind::NotPlain;
}

// Opening a file on Windows does not wait, whatever the file is. Windows
// has no open of a name alone that leaves a device's own open out (even an
// open with no access reaches the device), so a name swapped for a device
// between check_regular's look and this open is opened; the look at what
// was opened then refuses it.
int open_regular(const char* path) {
  const std::wstring wide = wide_path(path);
  if (wide.empty()) {
    errno = EINVAL;
    return -1;
  }
  const int fd = _wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) {
    return -1;
  }
  struct _stat64 opened {};
  if (_fstat64(fd, &opened) != 0) {
    _close(fd);
    return -1;
  }
  if (!is_regular(opened.st_mode)) {
    _close(fd);
    return kNotPlain;
  }
  return fd;
}

bool is_standard_output(int fd) {
  BY_HANDLE_FILE_INFORMATION file{};
  BY_HANDLE_FILE_INFORMATION output{};
  return identify(fd, file) && identify(os::kStandardOutput, output) &&
         file.dwVolumeSerialNumber == output.dwVolumeSerialNumber &&
         file.nFileIndexHigh == output.nFileIndexHigh && file.nFileIndexLow == output.nFileIndexLow;
}

void close_file(int fd) { _close(fd); }

}  // namespace os
