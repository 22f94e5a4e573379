// Makes the working folder of a golden transcript case, for tests only:
//
//   cricket_case_folder FIXTURES FOLDER [SETUPFILE]
//
// FOLDER, made if need be, gets the standard fixture files of FIXTURES
// changed by the case's SETUPFILE, exactly as the transcript test makes
// its folders. CI plays the scripted games of two builds in such folders.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/support/case_folder.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: cricket_case_folder FIXTURES FOLDER [SETUPFILE]\n";
    return 2;
  }
  std::ostringstream setup;
  if (argc == 4) {
    std::ifstream file(argv[3], std::ios::binary);
    if (!file) {
      std::cerr << "cricket_case_folder: cannot read " << argv[3] << "\n";
      return 2;
    }
    setup << file.rdbuf();
  }
  try {
    std::filesystem::create_directories(argv[2]);
    testing_support::prepare_case_folder(argv[2], argv[1], setup.str());
  } catch (const std::exception& failure) {
    std::cerr << "cricket_case_folder: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
