#pragma once
// The system's single calls on a file descriptor: the one place that knows
// how the operating system hands out the keyboard's bytes, takes the
// screen's and gives a data file's. The loops around them, which go on
// after a signal and wait on a descriptor that does not block, are the same
// on every system (os/descriptor_io.h). The build picks the file for
// the platform.

#include <cstddef>

namespace descriptor_platform {

/// One read of up to size bytes: the count, 0 at the end, -1 with errno set
/// (EINTR when a signal came first, EAGAIN when a descriptor that does not
/// block has nothing yet).
long long read_once(int fd, char* buffer, std::size_t size);

/// One write of up to size bytes: the count taken, -1 with errno set.
long long write_once(int fd, const char* data, std::size_t size);

/// One wait until a descriptor that does not block can be read from (or,
/// for output, written to): false with errno set when the wait failed or
/// was cut short by a signal, or where the system has no such wait.
bool wait_until_ready(int fd, bool for_output);

}  // namespace descriptor_platform
