#include "console/console.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "console/console_setup.h"

namespace console {
namespace {

std::istream* input = &std::cin;
std::ostream* output = &std::cout;

[[noreturn]] void exit_process(int status) { std::exit(status); }

ProgramEnd program_end = exit_process;

// The terminal's clear: cursor home, then erase the whole display.
constexpr const char* kClearSequence = "\x1b[H\x1b[2J";

constexpr int kEnd = std::istream::traits_type::eof();

bool is_blank(int c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool is_line_end(int c) { return c == '\n'; }

// Reads from `c` on until `stops` (or the end of input), keeping the first
// capacity - 1 characters in dest, and returns the character that stopped
// it. At the end of input only the end mark stays set, so the next read
// ends the game.
int keep_until(int c, char* dest, std::size_t capacity, bool (*stops)(int)) {
  std::size_t kept = 0;
  while (c != kEnd && !stops(c)) {
    if (kept + 1 < capacity) {
      dest[kept++] = static_cast<char>(c);
    }
    c = input->get();
  }
  if (c == kEnd) {
    input->clear(std::ios::eofbit);
  }
  dest[kept] = '\0';
  return c;
}

void end_if_input_is_over() {
  if (input->eof()) {
    end_program(0);
  }
}

void discard_rest_of_line() {
  input->clear();
  input->ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

}  // namespace

std::ostream& out() { return *output; }

bool read_int(int& value) {
  output->flush();
  if (*input >> value) {
    return true;
  }
  end_if_input_is_over();
  discard_rest_of_line();
  end_if_input_is_over();
  return false;
}

void pause() {
  output->flush();
  char ignored = 0;
  *input >> ignored;
}

void read_word(char* dest, std::size_t capacity) {
  output->flush();
  int c = input->get();
  while (c != kEnd && is_blank(c)) {
    c = input->get();
  }
  if (c == kEnd) {
    end_program(0);
  }
  if (keep_until(c, dest, capacity, is_blank) != kEnd) {
    input->unget();  // the blank that ended the word stays pending
  }
}

void read_name_line(char* dest, std::size_t capacity) {
  output->flush();
  if (input->get() == kEnd) {
    end_program(0);
  }
  const int first = input->get();
  if (first == kEnd) {
    end_program(0);
  }
  keep_until(first, dest, capacity, is_line_end);  // the line end is consumed
}

void clear_screen() {
  output->flush();
  if (clear_through_console_api()) {
    return;
  }
  *output << kClearSequence;
  output->flush();
}

void end_program(int status) {
  output->flush();
  program_end(status);
  std::abort();  // a program end that returns is a broken test hook
}

void use_streams(std::istream& in, std::ostream& out) {
  input = &in;
  output = &out;
}

void use_standard_streams() { use_streams(std::cin, std::cout); }

void set_program_end(ProgramEnd end) { program_end = end != nullptr ? end : exit_process; }

}  // namespace console
