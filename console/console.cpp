#include "console/console.h"

#include <cctype>
#include <cstdlib>
#include <istream>
#include <limits>
#include <new>
#include <sstream>
#include <typeinfo>

#include "console/standard_streams.h"

#include "console/shown_text.h"
#include "os/console_setup.h"
#include "os/error_text.h"

namespace console {
namespace {

std::istream* input = &standard_streams::input();
std::ostream* output = &standard_streams::output();

[[noreturn]] void exit_process(int status) { std::exit(status); }

ProgramEnd program_end = exit_process;
ErrorReport error_report = standard_streams::write_to_standard_error;

// Every line the game writes on standard error starts so.
constexpr char kProblemStart[] = "cricket: ";
constexpr char kOutOfMemory[] = "out of memory\n";

// The terminal's clear: cursor home, then erase the whole display.
constexpr char kClearSequence[] = "\x1b[H\x1b[2J";

constexpr int kEnd = std::istream::traits_type::eof();

bool is_blank(int c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool is_line_end(int c) { return c == '\n'; }

// Reads from `c` on until `stops` (or the end of input), keeping the first
// capacity - 1 characters in dest and their count in kept, and returns the
// character that stopped it. What was read before the end of input is kept;
// the stream stays at its end, so the next read ends the game.
int keep_until(int c, char* dest, std::size_t capacity, bool (*stops)(int), std::size_t& kept) {
  kept = 0;
  while (c != kEnd && !stops(c)) {
    if (kept + 1 < capacity) {
      dest[kept++] = static_cast<char>(c);
    }
    c = input->get();
  }
  dest[kept] = '\0';
  return c;
}

// The game cannot go on: says why on standard error and ends with status 1,
// straight through the program end, so that no flush can come back here.
[[noreturn]] void give_up(const char* what, const std::ios& stream) {
  std::string problem = std::string("cannot ") + what;
  if (const int error = standard_streams::kept_error(stream); error != 0) {
    problem += ": " + os::error_text(error);
  }
  report_problem(problem);
  program_end(1);
  std::abort();  // a program end that returns is a broken test hook
}

// A read found no more characters: either the player's input has ended, or
// the input itself failed (a folder, a closed descriptor, a dead terminal).
void give_up_if_input_failed() {
  if (standard_streams::kept_error(*input) != 0) {
    give_up("read standard input", *input);
  }
}

[[noreturn]] void end_of_input() {
  give_up_if_input_failed();
  end_program(0);
}

void end_if_input_is_over() {
  if (input->eof()) {
    end_of_input();
  }
}

void discard_rest_of_line() {
  input->clear();
  input->ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// Called by operator new when no memory is left: it must take none itself,
// so its line is fixed text written straight to the descriptor, after what
// the game had written so far. The exit still runs what the game set to run
// at exit (the console put back, the closing wait).
[[noreturn]] void out_of_memory() {
  output->flush();  // the game's own buffer: it takes no memory
  standard_streams::write_bytes_to_standard_error(kProblemStart, sizeof kProblemStart - 1);
  standard_streams::write_bytes_to_standard_error(kOutOfMemory, sizeof kOutOfMemory - 1);
  std::exit(1);
}

}  // namespace

std::ostream& out() { return *output; }

standard_streams::DescriptorOutput* descriptor_output() {
  std::streambuf* const buffer = output->rdbuf();
  if (!output->good() || typeid(*buffer) != typeid(standard_streams::DescriptorOutput)) {
    return nullptr;
  }
  return static_cast<standard_streams::DescriptorOutput*>(buffer);
}

// The game's own buffer is flushed straight, without the stream's checks
// around it; a flush that fails fails the stream either way.
void flush() {
  if (standard_streams::DescriptorOutput* const own = descriptor_output()) {
    if (own->pubsync() == -1) {
      output->setstate(std::ios::badbit);
    }
  } else {
    output->flush();
  }
  if (output->fail()) {
    give_up("write to standard output", *output);
  }
}

// The stream's own checks around every insertion and flush cost more than
// a short line: the text goes straight to the stream's buffer (the game's
// own writes it from where it lies), and a buffer that takes less than all
// of it, or cannot send it, fails the stream as the stream's own write or
// flush would.
void say_flushed(const char* text, std::size_t size) {
  if (standard_streams::DescriptorOutput* const own = descriptor_output()) {
    if (!own->write_and_flush(text, size)) {
      output->setstate(std::ios::badbit);
    }
  } else if (output->good()) {
    std::streambuf& buffer = *output->rdbuf();
    const auto count = static_cast<std::streamsize>(size);
    if (buffer.sputn(text, count) != count || buffer.pubsync() == -1) {
      output->setstate(std::ios::badbit);
    }
  }
  if (output->fail()) {
    give_up("write to standard output", *output);
  }
}

bool read_int(int& value) {
  flush();
  if (*input >> value) {
    return true;
  }
  end_if_input_is_over();
  discard_rest_of_line();
  end_if_input_is_over();
  return false;
}

void pause() {
  flush();
  char ignored = 0;
  *input >> ignored;
  if (input->eof()) {
    give_up_if_input_failed();
  }
}

std::size_t read_word(char* dest, std::size_t capacity) {
  flush();
  int c = input->get();
  while (c != kEnd && is_blank(c)) {
    c = input->get();
  }
  if (c == kEnd) {
    end_of_input();
  }
  std::size_t kept = 0;
  if (keep_until(c, dest, capacity, is_blank, kept) != kEnd) {
    input->unget();  // the blank that ended the word stays pending
  }
  return kept;
}

std::size_t read_name_line(char* dest, std::size_t capacity) {
  flush();
  if (input->get() == kEnd) {
    end_of_input();
  }
  const int first = input->get();
  if (first == kEnd) {
    end_of_input();
  }
  std::size_t kept = 0;
  keep_until(first, dest, capacity, is_line_end, kept);  // the line end is consumed
  return kept;
}

void clear_screen() {
  flush();
  if (os::clear_through_console_api()) {
    return;
  }
  say_flushed(kClearSequence, sizeof kClearSequence - 1);
}

void end_program(int status) {
  flush();  // output that cannot be written ends the game there, with status 1
  program_end(status);
  std::abort();  // a program end that returns is a broken test hook
}

// A folder of the installed game's path may hold anything, control bytes
// included: they reach the terminal as '?', as in names.
void report_problem(const std::string& what) {
  std::ostringstream line;
  line << kProblemStart << shown(what.c_str()) << '\n';
  error_report(line.str());
}

void end_game_when_memory_runs_out() { std::set_new_handler(out_of_memory); }

void use_streams(std::istream& in, std::ostream& out) {
  input = &in;
  output = &out;
}

void use_standard_streams() { use_streams(standard_streams::input(), standard_streams::output()); }

void set_program_end(ProgramEnd end) { program_end = end != nullptr ? end : exit_process; }

void set_error_report(ErrorReport report) {
  error_report = report != nullptr ? report : standard_streams::write_to_standard_error;
}

}  // namespace console
