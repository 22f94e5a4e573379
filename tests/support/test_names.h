#pragma once
// Names for the cases of a parameterised test, made from file names.

#include <cctype>
#include <string>

namespace testing_support {

/// The text with every character that is not a letter or a digit turned
/// into '_', which is what GoogleTest accepts in a test name.
inline std::string test_name(std::string text) {
  for (char& c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
      c = '_';
    }
  }
  return text;
}

}  // namespace testing_support
