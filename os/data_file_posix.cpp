// Opening a data file on a POSIX system.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "os/data_file_platform.h"
#include "os/standard_descriptors.h"

namespace data_file_platform {
namespace {

bool is_regular(const struct stat& status) { return S_ISREG(status.st_mode); }

}  // namespace

PathKind check_regular(const char* path) {
  struct stat status {};
  if (stat(path, &status) != 0) {
    return PathKind::Unknown;
  }
  return is_regular(status) ? PathKind::Regular : PathKind::NotPlain;
}

int open_regular(const char* path) {
  // O_NOCTTY matters if the name was swapped for a terminal after check_regular: opening it then
  // cannot make it the game's controlling terminal.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    return -1;
  }
  struct stat opened {};
  // fstat asks about the descriptor, not the path, so the answer holds for the very file that will
  // be read, even if the name is swapped again.
  if (fstat(fd, &opened) != 0) {
    close(fd);
    return -1;
  }
  if (!is_regular(opened)) {
    close(fd);
    return kNotPlain;
  }
  return fd;  // still non-blocking: a plain file that would wait gives EAGAIN
}

bool is_standard_output(int fd) {
  struct stat file {};
  struct stat output {};
  // An inode number is unique only within one file system, so the device must match too. If either
  // fstat fails, as when standard output is closed, the answer is false.
  return fstat(fd, &file) == 0 && fstat(os::kStandardOutput, &output) == 0 &&
         file.st_dev == output.st_dev && file.st_ino == output.st_ino;
}

void close_file(int fd) { close(fd); }

}  // namespace data_file_platform
