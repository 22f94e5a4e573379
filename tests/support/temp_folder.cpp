#include "tests/support/temp_folder.h"

#include <chrono>
#include <random>
#include <system_error>

namespace testing_support {

std::filesystem::path make_temp_folder(const std::string& prefix) {
  namespace fs = std::filesystem;
  const fs::path parent = fs::temp_directory_path();
  // Test processes run side by side: the tail mixes the system's random
  // source with the clock, and create_directory tells us if another
  // process got the same name first.
  std::mt19937_64 tails(
      std::random_device{}() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = prefix;
    for (int i = 0; i < 12; ++i) {
      name += kDigits[tails() % (sizeof kDigits - 1)];
    }
    fs::path folder = parent / name;
    if (fs::create_directory(folder)) {
      return folder;
    }
  }
  throw fs::filesystem_error("no fresh temporary folder", parent,
                             std::make_error_code(std::errc::file_exists));
}

}  // namespace testing_support
