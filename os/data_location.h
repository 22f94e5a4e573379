#pragma once
// Where the game finds its instruction pages and team files. Each is looked
// for first in the working directory, so a player can drop in a team file of
// their own, then in the data folder installed with the game, which is found
// from the program file's own place: a moved install or an unpacked package
// still finds its data.
// In data_location.cpp; tested in tests/data_location_test.cpp.

#include <filesystem>
#include <string>
#include <vector>

namespace os {

/// Where a data file is opened, and every folder it was looked for in, in
/// order ("." for the working directory).
struct DataFileLocation {
  std::string path;
  std::vector<std::string> folders;
  /// The working directory was the only place looked in because the game
  /// could not tell where it is installed (its own place unknown).
  bool own_place_unknown = false;
};

/// Where the data file `name`, one of the game's fixed file names, is
/// opened: the name itself when an entry of that name, of any kind but a
/// folder, is in the working directory, or when the installed data folder
/// does not hold it either; otherwise the installed file's path, in UTF-8.
DataFileLocation locate_data_file(const char* name);

/// The installed data folder of a program file at `executable`, when the
/// data lies at `data_from_program` relative to the program's folder. Empty
/// when `executable` is.
std::filesystem::path installed_data_dir(const std::filesystem::path& executable,
                                         const std::filesystem::path& data_from_program);

/// locate_data_file, with the installed data folder given (empty when the
/// game's own place is unknown).
DataFileLocation locate_data_file_in(const char* name, const std::filesystem::path& installed_dir);

}  // namespace os
