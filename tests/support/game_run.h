#pragma once
// Running the game in a test: in this process on string streams with a
// scripted clock, or as the built cricket executable. Either way the run
// happens in a fresh temporary folder holding copies of fixture files.

#include <ctime>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/clock_script.h"
#include "tests/support/screen_and_keys.h"

namespace testing_support {

/// What a run of the game gave: everything it wrote and its exit status.
struct RunResult {
  std::string output;
  int status = -1;
  std::string errors;  // what it wrote to standard error (in process only)
};

/// A fresh temporary folder, removed again when the object goes.
class WorkDir {
 public:
  WorkDir();
  ~WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  /// Copies every file of tests/fixtures/<set> into the folder.
  void copy_fixture_set(const std::string& set);
  /// Copies tests/fixtures/<fixture> into the folder under the name `as`.
  void copy_fixture(const std::string& fixture, const std::string& as);
  void write_file(const std::string& name, const std::string& contents);
  void remove_file(const std::string& name);

 private:
  std::filesystem::path path_;
};

/// Puts the game on a test screen and keys (every read must find all output
/// flushed), the scripted clock, a program end that comes back to the test
/// and a standard error kept as text; everything is restored when it goes.
class InProcessGame {
 public:
  InProcessGame(const std::string& input, std::vector<std::time_t> clock);
  ~InProcessGame();
  InProcessGame(const InProcessGame&) = delete;
  InProcessGame& operator=(const InProcessGame&) = delete;

  /// Calls `body`, which talks to the game's console; an end of the program
  /// inside it comes back here as the status. Returns 0 if `body` returns.
  template <typename Body>
  RunResult run(Body body);

  /// Everything written, flushed or not.
  std::string output() const;
  /// What the game wrote to standard error.
  std::string errors() const;
  /// Each time the game asked for a key: what the screen showed then.
  const std::vector<KeyWait>& waits() const { return keys_.waits(); }
  /// Number of times the game has read the clock.
  int clock_reads() const;

 private:
  int run_guarded(void (*call)(void*), void* context);

  Screen screen_;
  Keys keys_;
  std::istream input_;
  std::ostream output_;
};

/// Runs the whole game (from the main menu) in this process in `dir`.
RunResult run_in_process(const WorkDir& dir, const std::string& input,
                         const std::vector<std::time_t>& clock);

/// Runs the built cricket executable in `dir` with `input` as standard input.
RunResult run_executable(const WorkDir& dir, const std::string& input);

/// The file's bytes; fails the test if it cannot be read.
std::string read_file(const std::filesystem::path& path);

/// The exit status a transcript case expects: its NAME.status, or 0 where
/// the case has none.
int transcript_status(const std::filesystem::path& case_base);

std::filesystem::path fixtures_dir();

template <typename Body>
RunResult InProcessGame::run(Body body) {
  RunResult result;
  result.status = run_guarded([](void* context) { (*static_cast<Body*>(context))(); }, &body);
  result.output = output();
  result.errors = errors();
  return result;
}

}  // namespace testing_support
