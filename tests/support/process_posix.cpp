/*
 * Starts a child with fork and execv, its input from a file and its output through a pipe, and
 * gathers the output until the pipe ends or the time is up. The parent reads while the child runs,
 * since a full pipe would block the child. Either way the child is then waited for, which gives
 * its status and leaves no zombie.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

namespace testing_support {

namespace {

// The words that start a program of this build on the machine the tests
// run on: empty for a native build; for a cross build the emulator and its
// options (e.g. "qemu-aarch64|-L|/usr/aarch64-linux-gnu"), since the system
// cannot start the built game itself.
std::vector<std::string> emulator_words() {
  std::vector<std::string> words;
  std::istringstream list(CRICKET_CHILD_EMULATOR);
  for (std::string word; std::getline(list, word, '|');) {
    if (!word.empty()) {
      words.push_back(word);
    }
  }
  return words;
}

}  // namespace

ChildResult run_child(const std::filesystem::path& program, const std::filesystem::path& dir,
                      const std::filesystem::path& input, int seconds,
                      const std::vector<std::string>& arguments) {
  ChildResult result;
  // Made before the fork: the child only execs.
  std::vector<std::string> words = emulator_words();
  const std::string exec_path = words.empty() ? program.string() : words.front();
  if (!words.empty()) {
    words.push_back(program.string());
  }
  const std::string name = program.filename().string();
  std::vector<char*> argv;
  // The two extra places are for the program's name and the closing null: a native run with one
  // argument fills three. The pointers lead into words, name and arguments, which must stay
  // unchanged until execv.
  argv.reserve(words.size() + arguments.size() + 2);
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  if (words.empty()) {
    argv.push_back(const_cast<char*>(name.c_str()));
  }
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  int out_pipe[2];
  if (pipe(out_pipe) != 0) {
    result.failure = "pipe failed";
    return result;
  }
  const pid_t child = fork();
  if (child < 0) {
    close(out_pipe[0]);
    close(out_pipe[1]);
    result.failure = "fork failed";
    return result;
  }
  if (child == 0) {
    // Opened before chdir, so a relative input path is taken from the parent's working folder.
    const int in_fd = open(input.c_str(), O_RDONLY);
    if (in_fd < 0 || chdir(dir.c_str()) != 0) {
      // _exit skips the exit handlers and the stdio buffers copied from the parent, which would
      // otherwise be run and flushed twice.
      _exit(127);
    }
    dup2(in_fd, STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    close(out_pipe[0]);
    close(out_pipe[1]);
    execv(exec_path.c_str(), argv.data());
    _exit(127);
  }
  // The parent's copy of the writing end must go, or read would never report the end of the
  // output.
  close(out_pipe[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(child, SIGKILL);
      result.timed_out = true;
      break;
    }
    pollfd watch{out_pipe[0], POLLIN, 0};
    // A timeout or an interrupted poll goes round again, where the time left is worked out anew.
    if (poll(&watch, 1, static_cast<int>(left.count())) <= 0) {
      continue;
    }
    const ssize_t got = read(out_pipe[0], buffer, sizeof buffer);
    if (got <= 0) {
      break;
    }
    result.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(out_pipe[0]);
  int wait_status = 0;
  waitpid(child, &wait_status, 0);
  // A child ended by a signal gives 128 plus the signal's number, as in a shell: SIGKILL, 9, gives
  // 137.
  result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  return result;
}

}  // namespace testing_support
