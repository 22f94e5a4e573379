#include "tests/support/fuzz_input.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <streambuf>
#include <utility>
#include <vector>

#include "app/game_modes.h"
#include "console/console.h"
#include "tests/support/clock_script.h"
#include "tests/support/program_ended.h"
#include "tests/support/shipped_data.h"
#include "tests/support/temp_folder.h"

namespace fuzzing {
namespace fs = std::filesystem;

namespace {

// The clock of an input without a clock line, or with no second on it.
constexpr std::time_t kFixedSecond = 1234567;

// Takes the clock line off the front of the input, if it has one, and sets
// the clock from it; what cannot be read on it is skipped.
std::string take_clock_line(const std::string& bytes) {
  const std::string mark = "@@@ ";
  std::vector<std::time_t> seconds;
  std::string rest = bytes;
  if (bytes.compare(0, mark.size(), mark) == 0) {
    const std::size_t line_end = bytes.find('\n');
    seconds = testing_support::read_clock_script(bytes.substr(mark.size(), line_end - mark.size()))
                  .seconds;
    rest = line_end == std::string::npos ? std::string() : bytes.substr(line_end + 1);
  }
  if (seconds.empty()) {
    seconds.push_back(kFixedSecond);
  }
  testing_support::use_scripted_clock(std::move(seconds));
  return rest;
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

template <std::size_t kCount>
void put_files(const char* const (&names)[kCount], const std::string* contents) {
  for (const char* name : names) {
    put_file(name, contents != nullptr ? *contents : standard_contents[name]);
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
  put_files(testing_support::kShippedTeams, own_teams ? &team_text : nullptr);
  put_files(testing_support::kShippedPages, own_pages ? &page_text : nullptr);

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
  int status = 0;
  try {
    status = run_cricket();
  } catch (const testing_support::ProgramEnded& ended) {
    status = ended.status;
  }
  console::use_standard_streams();
  console::set_program_end(nullptr);
  testing_support::use_real_clock();
  if (status != 0 && status != 1) {
    std::abort();
  }
  return status;
}

}  // namespace fuzzing
