#pragma once
// The operating system's side of opening a data file. These few calls are
// all that differs between systems; each system has its own file that
// implements them, chosen by the build. The file is read through
// os/descriptor_io.h, whose reads are made again after a signal on
// every system and never wait: a read that would block refuses the file.
// In data_file_posix.cpp and data_file_win32.cpp; tested in
// tests/data_file_posix_test.cpp, _linux_test.cpp and _win32_test.cpp.

namespace os {

/// What a path leads to, links followed.
enum class PathKind {
  Regular,   // a regular file
  NotPlain,  // a folder, a pipe, a device: anything else
  Unknown,   // it cannot be looked at (errno set)
};

/// Looks at what the path leads to without opening it, so that a device or
/// a pipe is never opened at all.
PathKind check_regular(const char* path);

/// Given by open_regular for a name that leads to anything but a regular
/// file.
constexpr int kNotPlain = -2;

/// Opens the path for reading without waiting (a pipe with no writer would
/// wait for ever) and not inherited by other programs, then looks again at
/// what was opened, since the name may have been swapped after
/// check_regular: a descriptor, kNotPlain (closed again), or -1 with errno
/// set. Where the system has reads that do not block, the descriptor keeps
/// them, so a file whose read would wait (a plain file by its look, such as
/// the kernel's log) says so instead.
int open_regular(const char* path);

/// Whether fd is the same file as the game's standard output (os/descriptor_platform.h).
bool is_standard_output(int fd);

void close_file(int fd);

}  // namespace os
