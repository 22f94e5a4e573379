#pragma once
// Where the game finds its instruction pages and team files. Each is looked
// for first in the working directory, so a player can drop in a team file of
// their own, then in the data folder installed with the game, which is found
// from the program file's own place: a moved install or an unpacked package
// still finds its data.

#include <filesystem>
#include <string>

/// The path to open for the data file `name`, one of the game's fixed file
/// names: the name itself when an entry of that name, of any kind, is in the
/// working directory, or when the installed data folder does not hold it
/// either; otherwise the installed file's path, in UTF-8.
std::string data_file_path(const char* name);

namespace console {

/// The installed data folder of a program file at `executable`, when the
/// data lies at `data_from_program` relative to the program's folder. Empty
/// when `executable` is.
std::filesystem::path installed_data_dir(const std::filesystem::path& executable,
                                         const std::filesystem::path& data_from_program);

/// data_file_path, with the installed data folder given.
std::string data_file_path_in(const char* name, const std::filesystem::path& installed_dir);

}  // namespace console
