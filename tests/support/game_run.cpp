#include "tests/support/game_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/cricket_game.h"
#include "console/console.h"
#include "match/delivery_rules.h"
#include "match/game_clock.h"
#include "match/game_random.h"
#include "tests/support/program_ended.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {

std::vector<std::time_t> clock_script;
std::size_t clock_next = 0;
int clock_read_count = 0;

std::time_t scripted_seconds() {
  ++clock_read_count;
  if (clock_script.empty()) {
    return 1;
  }
  const std::size_t at = clock_next < clock_script.size() ? clock_next : clock_script.size() - 1;
  ++clock_next;
  return clock_script[at];
}

}  // namespace

fs::path fixtures_dir() { return fs::path(CRICKET_TEST_FIXTURES); }

std::string read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << "cannot read " << path;
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

WorkDir::WorkDir() {
  std::string pattern = (fs::temp_directory_path() / "cricket-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  path_ = pattern;
}

WorkDir::~WorkDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void WorkDir::copy_fixture_set(const std::string& set) {
  for (const auto& file : fs::directory_iterator(fixtures_dir() / set)) {
    fs::copy_file(file.path(), path_ / file.path().filename(),
                  fs::copy_options::overwrite_existing);
  }
}

void WorkDir::copy_fixture(const std::string& fixture, const std::string& as) {
  fs::copy_file(fixtures_dir() / fixture, path_ / as, fs::copy_options::overwrite_existing);
}

void WorkDir::write_file(const std::string& name, const std::string& contents) {
  std::ofstream file(path_ / name, std::ios::binary);
  file << contents;
}

void WorkDir::remove_file(const std::string& name) { fs::remove(path_ / name); }

std::time_t seconds_for(int level, int number) {
  static std::map<std::pair<int, int>, std::time_t> found;
  const auto key = std::make_pair(level, number);
  if (auto it = found.find(key); it != found.end()) {
    return it->second;
  }
  for (std::time_t s = 1; s < 1000000; ++s) {
    seed_game_random(static_cast<unsigned int>(s));
    if (comp_input(level) == number) {
      found[key] = s;
      return s;
    }
  }
  throw std::runtime_error("no second draws that number");
}

std::vector<std::time_t> parse_clock_script(const std::string& script) {
  std::vector<std::time_t> seconds;
  std::istringstream tokens(script);
  std::string token;
  while (tokens >> token) {
    if (token[0] == '#') {
      std::getline(tokens, token);  // a comment runs to the end of its line
      continue;
    }
    const auto colon = token.find(':');
    if (colon == std::string::npos) {
      seconds.push_back(std::stoll(token));
    } else {
      seconds.push_back(
          seconds_for(std::stoi(token.substr(0, colon)), std::stoi(token.substr(colon + 1))));
    }
  }
  return seconds;
}

InProcessGame::InProcessGame(const std::string& input, std::vector<std::time_t> clock)
    : input_(input) {
  clock_script = std::move(clock);
  clock_next = 0;
  clock_read_count = 0;
  console::use_streams(input_, output_);
  console::set_program_end(end_by_throwing);
  set_seconds_source(scripted_seconds);
}

InProcessGame::~InProcessGame() {
  console::use_standard_streams();
  console::set_program_end(nullptr);
  set_seconds_source(nullptr);
}

std::string InProcessGame::output() const { return output_.str(); }

int InProcessGame::clock_reads() const { return clock_read_count; }

int InProcessGame::run_guarded(void (*call)(void*), void* context) {
  try {
    call(context);
  } catch (const ProgramEnded& ended) {
    return ended.status;
  }
  return 0;
}

namespace {

// Runs the game with the working directory changed for the length of it.
class InDirectory {
 public:
  explicit InDirectory(const fs::path& dir) : previous_(fs::current_path()) {
    fs::current_path(dir);
  }
  ~InDirectory() { fs::current_path(previous_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  fs::path previous_;
};

}  // namespace

RunResult run_in_process(const WorkDir& dir, const std::string& input,
                         const std::vector<std::time_t>& clock) {
  InDirectory here(dir.path());
  InProcessGame game(input, clock);
  RunResult result = game.run([] {
    if (run_cricket() != 0) {
      ADD_FAILURE() << "run_cricket returned a non-zero status";
    }
  });
  return result;
}

RunResult run_executable(const WorkDir& dir, const std::string& input) {
  const fs::path input_file = dir.path() / ".stdin";
  {
    std::ofstream file(input_file, std::ios::binary);
    file << input;
  }
  int out_pipe[2];
  if (pipe(out_pipe) != 0) {
    ADD_FAILURE() << "pipe failed";
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    const int in_fd = open(input_file.c_str(), O_RDONLY);
    if (in_fd < 0 || chdir(dir.path().c_str()) != 0) {
      _exit(127);
    }
    dup2(in_fd, STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    close(out_pipe[0]);
    close(out_pipe[1]);
    execl(CRICKET_EXECUTABLE, "cricket", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out_pipe[1]);
  RunResult result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(child, SIGKILL);
      ADD_FAILURE() << "cricket did not end within 20 seconds";
      break;
    }
    pollfd watch{out_pipe[0], POLLIN, 0};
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
  result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  fs::remove(input_file);
  return result;
}

}  // namespace testing_support
