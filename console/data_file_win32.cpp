// Reading a data file on Windows: opened in binary mode, so a Ctrl-Z byte is
// an ordinary character and a page is copied exactly as it is stored.

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <climits>
#include <cstddef>

#include "console/data_file_platform.h"

namespace data_file_platform {
namespace {

bool is_regular(unsigned short mode) { return (mode & _S_IFMT) == _S_IFREG; }

}  // namespace

int open_regular(const char* path) {
  // A folder or a device (CON, NUL, a serial port) is never opened at all.
  struct _stat64 before {};
  if (_stat64(path, &before) != 0 || !is_regular(before.st_mode)) {
    return -1;
  }
  const int fd = _open(path, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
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
