// Windows tells the running program its own path through GetModuleFileNameW.

#include "os/executable_path.h"

#include <windows.h>

#include <string>

namespace os {

std::filesystem::path executable_path() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      return {};
    }
    // A path that filled the whole buffer may have been cut: try a larger one.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace os
