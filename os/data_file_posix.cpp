// Opening a data file on a POSIX system.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "os/data_file_platform.h"
#include "os/descriptor_platform.h"

namespace os {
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

#if defined(__linux__) && defined(O_PATH) && !defined(__EMSCRIPTEN__)

namespace {

// Opens for reading the very file that `handle` (an O_PATH descriptor)
// names, through its link in /proc, which leads to that file and not to
// whatever its name leads to now. Without /proc mounted there is no such
// way: the name is opened again, and a name swapped for a device in the
// moment between the look and this open does reach the device's open; it is
// refused all the same, as it is not the file that was looked at.
int reopen_for_reading(int handle, const char* path) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  char link[sizeof "/proc/self/fd/" + 3 * sizeof(int)];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", handle);
  const int fd = open(link, kFlags);
  if (fd >= 0 || errno != ENOENT) {
    return fd;
  }
  return open(path, kFlags);
}

bool same_file(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

// The name is first opened as a path alone (O_PATH), which opens nothing:
// no device's open is run, no fifo waits. Only when that is a regular file
// is the same file opened for reading, so no swap of the name between the
// look and the open can open a device or a fifo.
int open_regular(const char* path) {
  const int handle = open(path, O_PATH | O_CLOEXEC);
  if (handle < 0) {
    return -1;
  }
  struct stat looked {};
  if (fstat(handle, &looked) != 0) {
    close(handle);
    return -1;
  }
  if (!is_regular(looked)) {
    close(handle);
    return kNotPlain;
  }
  const int fd = reopen_for_reading(handle, path);
  const int error = errno;
  close(handle);
  if (fd < 0) {
    errno = error;
    return -1;
  }
  struct stat opened {};
  if (fstat(fd, &opened) != 0) {
    close(fd);
    return -1;
  }
  if (!is_regular(opened) || !same_file(opened, looked)) {
    close(fd);
    return kNotPlain;
  }
  return fd;  // still non-blocking: a plain file that would wait gives EAGAIN
}

#else

// Where a name cannot be opened as a path alone, a name swapped for a
// device or a fifo between check_regular's look and this open is opened;
// the look at what was opened then refuses it.
int open_regular(const char* path) {
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    return -1;
  }
  struct stat opened {};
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

#endif

bool is_standard_output(int fd) {
  struct stat file {};
  struct stat output {};
  // An inode number is unique only within one file system, so the device must match too. If either
  // fstat fails, as when standard output is closed, the answer is false.
  return fstat(fd, &file) == 0 && fstat(os::kStandardOutput, &output) == 0 &&
         file.st_dev == output.st_dev && file.st_ino == output.st_ino;
}

void close_file(int fd) { close(fd); }

}  // namespace os
