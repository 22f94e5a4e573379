/*
 * Builds a test folder in two passes: the standard files are copied in first, then the setup text
 * is applied, so a setup line can replace or remove a standard file. Each line is split into words
 * and matched by their count and the fixed words. Lines take effect in order with no rollback, so
 * a line that throws leaves the earlier changes in place.
 */
#include "tests/support/case_folder.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace testing_support {
namespace fs = std::filesystem;

namespace {

std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

}  // namespace

void prepare_case_folder(const fs::path& folder, const fs::path& fixtures,
                         const std::string& setup) {
  for (const auto& file : fs::directory_iterator(fixtures / "standard")) {
    fs::copy_file(file.path(), folder / file.path().filename(),
                  fs::copy_options::overwrite_existing);
  }
  std::istringstream lines(setup);
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> words = words_of(line);
    if (words.empty()) {
      continue;
    }
    if (words.size() == 2 && words[0] == "without") {
      // A name that is not there is no error: remove just returns false.
      fs::remove(folder / words[1]);
    } else if (words.size() == 4 && words[0] == "copy" && words[2] == "as") {
      fs::copy_file(fixtures / words[1], folder / words[3], fs::copy_options::overwrite_existing);
    } else {
      throw std::invalid_argument("unknown setup line: " + line);
    }
  }
}

}  // namespace testing_support
