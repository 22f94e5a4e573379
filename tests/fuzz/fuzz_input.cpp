#include "tests/fuzz/fuzz_input.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <streambuf>

#include "app/cricket_game.h"
#include "console/console.h"
#include "match/game_clock.h"
#include "tests/support/clock_script.h"
#include "tests/support/program_ended.h"
#include "tests/support/temp_folder.h"

namespace fuzzing {
namespace fs = std::filesystem;

namespace {

// The clock of an input without a clock line.
constexpr std::time_t kFixedSecond = 1234567;

// The seconds the clock gives this input, one per read; the last repeats.
std::vector<std::time_t> clock_script;
std::size_t clock_next = 0;

std::time_t scripted_seconds() {
  if (clock_script.empty()) {
    return kFixedSecond;
  }
  const std::size_t at = std::min(clock_next, clock_script.size() - 1);
  ++clock_next;
  return clock_script[at];
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A token of the clock line: a second, or L:n; anything else is skipped.
void add_clock_token(const std::string& token) {
  if (token.size() == 3 && token[0] >= '1' && token[0] <= '3' && token[1] == ':' &&
      token[2] >= '0' && token[2] <= '6') {
    clock_script.push_back(testing_support::seconds_for(token[0] - '0', token[2] - '0'));
    return;
  }
  if (token.empty() || !std::all_of(token.begin(), token.end(), is_digit)) {
    return;
  }
  // Wraps as the second does when it seeds the generator.
  unsigned int second = 0;
  for (char c : token) {
    second = second * 10U + static_cast<unsigned int>(c - '0');
  }
  clock_script.push_back(static_cast<std::time_t>(second));
}

// Takes the clock line off the front of the input, if it has one, and sets
// the clock from it.
std::string take_clock_line(const std::string& bytes) {
  clock_script.clear();
  clock_next = 0;
  const std::string mark = "@@@ ";
  if (bytes.compare(0, mark.size(), mark) != 0) {
    return bytes;
  }
  const std::size_t line_end = bytes.find('\n');
  std::istringstream tokens(bytes.substr(mark.size(), line_end - mark.size()));
  std::string token;
  while (tokens >> token) {
    add_clock_token(token);
  }
  return line_end == std::string::npos ? std::string() : bytes.substr(line_end + 1);
}

// Output is thrown away: only crashes, hangs and sanitizer reports matter.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Output kept for a test, with how much of the typed text had been read at
// each write.
class Recorder : public std::streambuf {
 public:
  Recorder(Watched& watched, std::streambuf& typed) : watched_(watched), typed_(typed) {}

 protected:
  int overflow(int c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      note_reading();
      watched_.output.push_back(traits_type::to_char_type(c));
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* text, std::streamsize n) override {
    note_reading();
    watched_.output.append(text, static_cast<std::size_t>(n));
    return n;
  }

 private:
  void note_reading() {
    // Asked of the buffer, not the stream, so that the stream's state is
    // left as the game has it.
    const std::streamoff read = typed_.pubseekoff(0, std::ios::cur, std::ios::in);
    if (read < 0) {
      return;
    }
    const auto now = static_cast<std::size_t>(read);
    if (watched_.read_by.empty() || watched_.read_by.back().second != now) {
      watched_.read_by.emplace_back(watched_.output.size(), now);
    }
  }

  Watched& watched_;
  std::streambuf& typed_;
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

void use_current_folder(const std::string& standard_fixtures) {
  standard_contents.clear();
  on_disk.clear();
  for (const auto& file : fs::directory_iterator(standard_fixtures)) {
    std::ifstream in(file.path(), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    standard_contents[file.path().filename().string()] = contents.str();
  }
}

void enter_scratch_folder(const std::string& standard_fixtures) {
  fs::current_path(testing_support::make_temp_folder("cricket-fuzz-"));
  use_current_folder(standard_fixtures);
}

std::size_t Watched::read_when_written(std::size_t at) const {
  std::size_t read = 0;
  for (const auto& [from, characters] : read_by) {
    if (from > at) {
      break;
    }
    read = characters;
  }
  return read;
}

int play(const std::uint8_t* data, std::size_t size, Watched* watched) {
  const std::string bytes = take_clock_line(std::string(reinterpret_cast<const char*>(data), size));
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
  std::unique_ptr<Recorder> recorder;
  if (watched != nullptr) {
    *watched = Watched{typed, {}, {}};
    recorder = std::make_unique<Recorder>(*watched, *in.rdbuf());
  }
  std::ostream out(recorder != nullptr ? static_cast<std::streambuf*>(recorder.get()) : &sink);
  console::use_streams(in, out);
  console::set_program_end(testing_support::end_by_throwing);
  set_seconds_source(scripted_seconds);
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
