#pragma once
// The operating system's side of reading a data file. These few calls are
// all that differs between systems; each system has its own file that
// implements them, chosen by the build.

#include <cstddef>

namespace data_file_platform {

/// Opens for reading without blocking (O_NONBLOCK while opening, O_CLOEXEC); -1 unless it is a
/// regular file after links are followed.
int open_regular(const char* path);

/// Up to size bytes: the count, 0 at the end, -1 on a read error (interrupted reads retried).
long long read_some(int fd, char* buffer, std::size_t size);

void close_file(int fd);

}  // namespace data_file_platform
