// Test helper: starts a program with its standard streams set up the way a
// careless earlier program, or whoever started the tests, may leave them.
//   run_with [nonblocking-stdin] [default-sigpipe] [hung-up-stdout] -- PROGRAM [ARGS...]
// nonblocking-stdin marks standard input O_NONBLOCK (on the shared open
// file, as a shell's earlier job can); default-sigpipe puts SIGPIPE back to
// its default action even when the caller ignores it; hung-up-stdout makes
// standard output the non-blocking master of a pty whose other side has
// closed: its writes fill the pty and then say "not yet" for ever, and poll
// says POLLHUP.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

bool make_stdin_nonblocking() {
  const int flags = fcntl(STDIN_FILENO, F_GETFL);
  return flags >= 0 && fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool make_stdout_hung_up_pty() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    return false;
  }
  const char* name = ptsname(master);
  const int side = name == nullptr ? -1 : open(name, O_RDWR | O_NOCTTY);
  if (side < 0 || close(side) != 0 || dup2(master, STDOUT_FILENO) < 0 || close(master) != 0) {
    return false;
  }
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  return flags >= 0 && fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK) == 0;
}

int usage() {
  std::fputs(
      "usage: run_with [nonblocking-stdin] [default-sigpipe] [hung-up-stdout] -- PROGRAM "
      "[ARGS...]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  for (; arg < argc && std::strcmp(argv[arg], "--") != 0; ++arg) {
    if (std::strcmp(argv[arg], "nonblocking-stdin") == 0) {
      if (!make_stdin_nonblocking()) {
        std::perror("run_with: fcntl");
        return 2;
      }
    } else if (std::strcmp(argv[arg], "default-sigpipe") == 0) {
      signal(SIGPIPE, SIG_DFL);
    } else if (std::strcmp(argv[arg], "hung-up-stdout") == 0) {
      if (!make_stdout_hung_up_pty()) {
        std::perror("run_with: pty");
        return 2;
      }
    } else {
      return usage();
    }
  }
  if (arg + 1 >= argc) {
    return usage();
  }
  execv(argv[arg + 1], argv + arg + 1);
  std::perror("run_with: execv");
  return 127;
}
