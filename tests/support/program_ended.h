#pragma once
// How the game's end travels back to a test (or the fuzz target) through
// the game's frames instead of ending the process.

namespace testing_support {

/// Thrown by end_by_throwing with the exit status the game asked for.
struct ProgramEnded {
  int status;
};

/// A program end for console::set_program_end.
[[noreturn]] inline void end_by_throwing(int status) { throw ProgramEnded{status}; }

}  // namespace testing_support
