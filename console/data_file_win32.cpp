// Reading a data file on Windows: opened in binary mode, so a Ctrl-Z byte is
// an ordinary character and a page is copied exactly as it is stored. The
// game's paths are UTF-8; they are opened through the wide-character calls,
// so a data folder whose path holds any character (C:\Users\José, a folder
// named in Cyrillic or Chinese) is found whatever the ANSI code page.

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <windows.h>

#include <climits>
#include <cstddef>
#include <string>

#include "console/data_file_platform.h"

namespace data_file_platform {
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

}  // namespace

int open_regular(const char* path) {
  // A folder or a device (CON, NUL, a serial port) is never opened at all.
  const std::wstring wide = wide_path(path);
  struct _stat64 before {};
  if (wide.empty() || _wstat64(wide.c_str(), &before) != 0 || !is_regular(before.st_mode)) {
    return -1;
  }
  const int fd = _wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) {
    return -1;
  }
  struct _stat64 opened {};
  if (_fstat64(fd, &opened) != 0 || !is_regular(opened.st_mode)) {
    _close(fd);
    return -1;
  }
  return fd;
}

long long read_some(int fd, char* buffer, std::size_t size) {
  const unsigned int asked = size < static_cast<std::size_t>(INT_MAX)
                                 ? static_cast<unsigned int>(size)
                                 : static_cast<unsigned int>(INT_MAX);
  return _read(fd, buffer, asked);
}

void close_file(int fd) { _close(fd); }

}  // namespace data_file_platform
