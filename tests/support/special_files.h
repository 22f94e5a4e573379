#pragma once
// Data files that are not plain files, or whose reading fails, made in a
// test's folder under the name the game looks for.

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/game_run.h"

namespace testing_support {

enum class SpecialFile {
  Folder,
  FifoWithNoWriter,
  LinkToDevZero,     // endless zeros
  LinkToDevUrandom,  // endless random bytes
  LinkToDevNull,     // a device that reads as empty
  LinkToProcMem,     // a regular file whose first read fails (EIO)
};

struct SpecialFileCase {
  const char* label;
  SpecialFile kind;
};

/// A case is shown by its label in the tests' output.
inline void PrintTo(const SpecialFileCase& c, std::ostream* os) { *os << c.label; }

/// Every kind, for tables of cases.
std::vector<SpecialFileCase> special_file_cases();

/// Whether this system lets a test make symbolic links (Windows asks for
/// rights that a test seldom has).
bool symbolic_links_can_be_made();

/// `problem` with the folders it names after "looked in . and " written as
/// "...", so that a test can write out the whole line for a file that was
/// also looked for beside the test program, wherever the build is.
inline std::string installed_folder_elided(const std::string& problem) {
  const std::string start = "(looked in . and ";
  const std::size_t from = problem.find(start);
  const std::size_t to = from == std::string::npos ? from : problem.find("): ", from);
  if (to == std::string::npos) {
    return problem;
  }
  return problem.substr(0, from + start.size()) + "..." + problem.substr(to);
}

/// Makes `name` in the folder a file of that kind.
void make_special_file(const WorkDir& dir, const std::string& name, SpecialFile kind);

}  // namespace testing_support
