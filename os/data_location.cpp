#include "os/data_location.h"

#include <system_error>

#include "os/executable_path.h"

// The build says where the data is installed relative to the program file,
// e.g. "../share/games/cricket-chase" for /usr/games/cricket.
#ifndef CRICKET_DATA_FROM_PROGRAM
#error "CRICKET_DATA_FROM_PROGRAM must name the data folder relative to the program's folder"
#endif

namespace os {
namespace {

// An entry of any kind but a folder counts, a dangling link included: the
// player put it there, so it is the one the game opens (or fails to open).
// A folder (or a link to one) is never a page or a team file, and a folder
// called England is common in a home folder, where a desktop menu starts
// the game: it is passed over.
bool in_working_directory(const char* name) {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(name, error))) {
    return false;
  }
  return !std::filesystem::is_directory(std::filesystem::status(name, error));
}

bool is_there(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::status(path, error));
}

}  // namespace

std::filesystem::path installed_data_dir(const std::filesystem::path& executable,
                                         const std::filesystem::path& data_from_program) {
  if (executable.empty()) {
    return {};
  }
  const std::filesystem::path dir =
      (executable.parent_path() / data_from_program).lexically_normal();
  // "games/." comes out as "games/": the folder is named without the slash.
  return dir.has_filename() ? dir : dir.parent_path();
}

DataFileLocation locate_data_file_in(const char* name, const std::filesystem::path& installed_dir) {
  if (in_working_directory(name)) {
    return {name, {"."}};
  }
  if (installed_dir.empty()) {
    return {name, {"."}, true};
  }
  const std::filesystem::path installed = installed_dir / name;
  // UTF-8 on every system: the Windows side opens it as such.
  return {is_there(installed) ? installed.u8string() : std::string(name),
          {".", installed_dir.u8string()}};
}

DataFileLocation locate_data_file(const char* name) {
  return locate_data_file_in(name,
                             installed_data_dir(executable_path(), CRICKET_DATA_FROM_PROGRAM));
}

}  // namespace os
