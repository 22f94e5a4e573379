#include "tests/fuzz/fuzz_input.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <streambuf>

#include "app/cricket_game.h"
#include "console/console.h"
#include "match/game_clock.h"
#include "tests/support/program_ended.h"
#include "tests/support/temp_folder.h"

namespace fuzzing {
namespace fs = std::filesystem;

namespace {

std::time_t fixed_seconds() { return 1234567; }

// Output is thrown away: only crashes, hangs and sanitizer reports matter.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

constexpr const char* kTeams[] = {"India", "Pakistan", "Australia", "SriLanka", "England"};
constexpr const char* kPages[] = {"inst1.txt", "instp1.txt", "instp2.txt", "instud.txt"};

// The standard fixture files, and what each data file in the scratch folder
// holds now, so that a file is only written when an input changes it.
std::map<std::string, std::string> standard_contents;
std::map<std::string, std::string> on_disk;

void put_file(const std::string& name, const std::string& contents) {
  auto known = on_disk.find(name);
  if (known != on_disk.end() && known->second == contents) {
    return;
  }
  std::ofstream(name, std::ios::binary | std::ios::trunc) << contents;
  on_disk[name] = contents;
}

void put_files(const char* const* names, std::size_t count, const std::string* contents) {
  for (std::size_t i = 0; i < count; ++i) {
    put_file(names[i], contents != nullptr ? *contents : standard_contents[names[i]]);
  }
}

}  // namespace

void enter_scratch_folder(const std::string& standard_fixtures) {
  standard_contents.clear();
  on_disk.clear();
  for (const auto& file : fs::directory_iterator(standard_fixtures)) {
    std::ifstream in(file.path(), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    standard_contents[file.path().filename().string()] = contents.str();
  }
  fs::current_path(testing_support::make_temp_folder("cricket-fuzz-"));
}

int play(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string separator = "\n@@@\n";
  const std::size_t team_at = bytes.find(separator);
  const std::string typed = bytes.substr(0, team_at);
  std::string team_text;
  std::string page_text;
  bool own_teams = false;
  bool own_pages = false;
  if (team_at != std::string::npos) {
    const std::size_t team_start = team_at + separator.size();
    const std::size_t page_at = bytes.find(separator, team_start);
    team_text = bytes.substr(team_start, page_at - team_start);
    own_teams = true;
    if (page_at != std::string::npos) {
      page_text = bytes.substr(page_at + separator.size());
      own_pages = true;
    }
  }
  put_files(kTeams, 5, own_teams ? &team_text : nullptr);
  put_files(kPages, 4, own_pages ? &page_text : nullptr);

  std::istringstream in(typed);
  Discard sink;
  std::ostream out(&sink);
  console::use_streams(in, out);
  console::set_program_end(testing_support::end_by_throwing);
  set_seconds_source(fixed_seconds);
  int status = 0;
  try {
    status = run_cricket();
  } catch (const testing_support::ProgramEnded& ended) {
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
