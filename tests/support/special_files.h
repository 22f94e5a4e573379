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

/// Makes `name` in the folder a file of that kind.
void make_special_file(const WorkDir& dir, const std::string& name, SpecialFile kind);

}  // namespace testing_support
