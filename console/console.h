#pragma once
// The one place where the game meets the console. Every screen of the game
// writes and reads through these functions, so the flushing, the integer
// reads, the pauses, the one-word and whole-line reads and the screen clear
// behave the same everywhere. Every read flushes first. A console that can
// no longer be written to, or input that fails rather than ends (a folder,
// a closed descriptor, a read error), ends the game at once with status 1
// and one line on standard error that names the failure; the pause too.
// When input simply ends, a read that gets nothing more ends the game with
// status 0, except the pause, which returns; a word or name cut short by
// the end is kept. Either way the next read ends the game.
// In console.cpp; tested in tests/console_test.cpp.

#include <cstddef>
#include <iosfwd>
#include <ostream>
#include <string>

namespace standard_streams {
class DescriptorOutput;
}

namespace console {

/// The stream the game writes to (standard output unless a test swapped it).
std::ostream& out();

/// The game's own descriptor buffer under out(), while the stream is good;
/// null for any other buffer (a test's) and for a stream that has failed.
standard_streams::DescriptorOutput* descriptor_output();

/// Writes every argument as it stands: no line end, no flush.
template <typename... Parts>
void say(const Parts&... parts) {
  std::ostream& stream = out();
  ((stream << parts), ...);
}

/// Sends what has been written to the screen. Output that cannot be
/// written ends the game at once with status 1.
void flush();

/// Writes every argument, then one line end, then flushes.
template <typename... Parts>
void say_line(const Parts&... parts) {
  say(parts...);
  out() << '\n';
  flush();
}

/// Writes `size` bytes and flushes, as say and flush do, with the bytes
/// handed to the stream in one piece: a whole line, or the screen's clear.
void say_flushed(const char* text, std::size_t size);

/// Reads one integer by formatted extraction; blanks and line ends before it
/// are skipped and the character after it stays pending. Returns false when
/// the answer is not a number or does not fit in 32 bits; the rest of that
/// line is then thrown away so the question can be asked afresh. At the end
/// of input the game ends at once with status 0.
bool read_int(int& value);

/// The pause: skips blanks and line ends, takes one other character and
/// throws it away. Returns at once when input has ended (the game goes on
/// to its next read, which ends it).
void pause();

/// Reads one word (up to the next blank, tab or line end, which stays
/// pending) and keeps its first capacity - 1 characters in dest. Returns how
/// many it kept, a NUL among them counted like any other byte.
std::size_t read_word(char* dest, std::size_t capacity);

/// Drops exactly one character (normally the line end of the previous
/// answer), then reads the whole next line; its first capacity - 1
/// characters go to dest and the line end is consumed. Returns how many it
/// kept, as read_word does.
std::size_t read_name_line(char* dest, std::size_t capacity);

/// Flushes what has been written, then wipes the terminal and homes the
/// cursor with the terminal's own escape sequence (or, on a console that
/// cannot read it, with the console's own calls).
void clear_screen();

/// Flushes and ends the game with the given exit status (with 1 if that
/// flush fails).
[[noreturn]] void end_program(int status);

/// Writes "cricket: " and `what` as one line to standard error: why the game
/// cannot go on, for whoever has to mend it, or what the player is to know
/// before it starts.
void report_problem(const std::string& what);

/// From here on, memory that runs out ends the game with status 1 and the
/// line "cricket: out of memory" on standard error, instead of an abort.
/// What the game wrote is flushed first and the line written, both without
/// taking any memory; the end is the normal exit, so what is set to run at
/// exit (the closing question) still runs.
void end_game_when_memory_runs_out();

// ---- Edges that tests replace --------------------------------------------

/// Makes the game talk to these streams instead of standard input/output.
void use_streams(std::istream& in, std::ostream& out);

/// Back to standard input and standard output.
void use_standard_streams();

/// Called by end_program instead of std::exit; it must not return.
using ProgramEnd = void (*)(int status);
void set_program_end(ProgramEnd end);

/// Called with the one line (line end included) that says why the console
/// failed, instead of writing it to standard error.
using ErrorReport = void (*)(const std::string& line);
void set_error_report(ErrorReport report);

}  // namespace console
