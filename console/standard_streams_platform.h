#pragma once
// The raw reads and writes under the game's standard streams: the one place
// that knows how the operating system hands out the keyboard's bytes and
// takes the screen's. The build picks the file for the platform.

#include <cstddef>

namespace standard_streams_platform {
/// Reads up to size bytes from fd, waiting while a non-blocking fd has nothing yet and retrying
/// interrupted reads: the count, 0 at the end, -1 on an error (errno set).
long long read_some(int fd, char* buffer, std::size_t size);
/// Writes every byte to fd, retrying interrupted and partial writes: false on an error (errno set).
bool write_all(int fd, const char* data, std::size_t size);
}  // namespace standard_streams_platform
