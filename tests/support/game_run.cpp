/*
 * Runs the game for a test, either inside this process or as a child, and gives both back as a
 * RunResult. In process, the constructor of InProcessGame swaps the console's streams, program end
 * and error report and the clock for test ones, and the destructor puts them back. The game's end
 * then arrives as a ProgramEnded exception, which run_guarded turns into a status. Those swaps
 * reach the whole process, so only one InProcessGame should live at a time.
 */
#include "tests/support/game_run.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/game_modes.h"
#include "console/console.h"
#include "tests/support/clock_script.h"
#include "tests/support/in_directory.h"
#include "tests/support/process.h"
#include "tests/support/program_ended.h"
#include "tests/support/temp_folder.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {

// Outlives each game, so the constructor of InProcessGame empties it before the next game can
// report anything.
std::string standard_error;

void keep_error_line(const std::string& line) { standard_error += line; }

}  // namespace

fs::path fixtures_dir() { return fs::path(CRICKET_TEST_FIXTURES); }

std::string read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << "cannot read " << path;
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

int transcript_status(const fs::path& case_base) {
  // The suffix is added to the whole name, not put in place of an extension: case a.b is looked up
  // as a.b.status.
  const fs::path status_file = case_base.string() + ".status";
  return fs::exists(status_file) ? std::stoi(read_file(status_file)) : 0;
}

WorkDir::WorkDir() : path_(make_temp_folder("cricket-test-")) {}

WorkDir::~WorkDir() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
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

// keys_ refers to screen_ and the two streams point at these buffers, so the buffers must stay
// declared before the streams.
InProcessGame::InProcessGame(const std::string& input, std::vector<std::time_t> clock)
    : keys_(input, screen_), input_(&keys_), output_(&screen_) {
  use_scripted_clock(std::move(clock));
  standard_error.clear();
  console::use_streams(input_, output_);
  console::set_program_end(end_by_throwing);
  console::set_error_report(keep_error_line);
}

InProcessGame::~InProcessGame() {
  console::use_standard_streams();
  console::set_program_end(nullptr);
  console::set_error_report(nullptr);
  use_real_clock();
}

std::string InProcessGame::output() const { return screen_.shown() + screen_.unflushed(); }

std::string InProcessGame::errors() const { return standard_error; }

int InProcessGame::clock_reads() const { return scripted_clock_reads(); }

int InProcessGame::run_guarded(void (*call)(void*), void* context) {
  try {
    call(context);
  } catch (const ProgramEnded& ended) {
    return ended.status;
  }
  return 0;
}

RunResult run_in_process(const WorkDir& dir, const std::string& input,
                         const std::vector<std::time_t>& clock) {
  InDirectory here(dir.path());
  InProcessGame game(input, clock);
  RunResult result = game.run([] {
    // run gives status 0 whenever the body returns, so a non-zero return value would be lost if it
    // did not fail the test here.
    if (run_cricket() != 0) {
      ADD_FAILURE() << "run_cricket returned a non-zero status";
    }
  });
  return result;
}

RunResult run_executable(const WorkDir& dir, const std::string& input) {
  const fs::path input_file = dir.path() / ".stdin";
  {
    // The inner block closes the file, and so flushes the input, before the child opens it.
    std::ofstream file(input_file, std::ios::binary);
    file << input;
  }
  const ChildResult child = run_child(CRICKET_EXECUTABLE, dir.path(), input_file, kLongestChildRun);
  if (!child.failure.empty()) {
    ADD_FAILURE() << child.failure;
  }
  if (child.timed_out) {
    ADD_FAILURE() << "cricket did not end within " << kLongestChildRun << " seconds";
  }
  fs::remove(input_file);
  RunResult result;
  result.output = child.output;
  result.status = child.status;
  return result;
}

}  // namespace testing_support
