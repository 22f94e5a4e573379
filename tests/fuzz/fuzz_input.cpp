#include "tests/fuzz/fuzz_input.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "app/console.h"
#include "app/cricket_game.h"
#include "match/game_clock.h"

namespace fuzzing {
namespace fs = std::filesystem;

namespace {

struct ProgramEnded {
  int status;
};

[[noreturn]] void end_by_throwing(int status) { throw ProgramEnded{status}; }

std::time_t fixed_seconds() { return 1234567; }

// Output is thrown away: only crashes, hangs and sanitizer reports matter.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

constexpr const char* kTeams[] = {"India", "Pakistan", "Australia", "SriLanka", "England"};
constexpr const char* kPages[] = {"inst1.txt", "instp1.txt", "instp2.txt", "instud.txt"};

fs::path standard_files;

void write_all(const char* const* names, std::size_t count, const std::string& contents) {
  for (std::size_t i = 0; i < count; ++i) {
    std::ofstream(names[i], std::ios::binary | std::ios::trunc) << contents;
  }
}

void restore_standard_files() {
  for (const auto& file : fs::directory_iterator(standard_files)) {
    fs::copy_file(file.path(), file.path().filename(), fs::copy_options::overwrite_existing);
  }
}

}  // namespace

void enter_scratch_folder(const std::string& standard_fixtures) {
  standard_files = fs::absolute(standard_fixtures);
  std::string pattern = (fs::temp_directory_path() / "cricket-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::abort();
  }
  fs::current_path(pattern);
}

int play(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string separator = "\n@@@\n";
  const std::size_t team_at = bytes.find(separator);
  const std::string typed = bytes.substr(0, team_at);
  restore_standard_files();
  if (team_at != std::string::npos) {
    const std::size_t page_at = bytes.find(separator, team_at + separator.size());
    const std::size_t team_start = team_at + separator.size();
    write_all(kTeams, 5, bytes.substr(team_start, page_at - team_start));
    if (page_at != std::string::npos) {
      write_all(kPages, 4, bytes.substr(page_at + separator.size()));
    }
  }

  std::istringstream in(typed);
  Discard sink;
  std::ostream out(&sink);
  console::use_streams(in, out);
  console::set_program_end(end_by_throwing);
  set_seconds_source(fixed_seconds);
  int status = 0;
  try {
    status = run_cricket();
  } catch (const ProgramEnded& ended) {
    status = ended.status;
  }
  console::use_standard_streams();
  console::set_program_end(nullptr);
  set_seconds_source(nullptr);
  if (status != 0 && status != 1) {
    std::abort();
  }
  return status;
}

}  // namespace fuzzing
