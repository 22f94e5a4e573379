#include "tests/support/fuzz_arguments.h"

#include <cstddef>

namespace fuzzing {
namespace fs = std::filesystem;

namespace {

// libFuzzer's flags whose value is a path.
constexpr const char* kPathFlags[] = {
    "artifact_prefix",    "exact_artifact_path", "dict",
    "merge_control_file", "mutation_graph_file", "stop_file",
    "features_dir",       "data_flow_trace",     "collect_data_flow",
};
constexpr const char* kSeedInputs = "seed_inputs";
constexpr const char* kArtifactPrefix = "artifact_prefix";
// After "-ignore_remaining_args=1" the arguments are not libFuzzer's.
constexpr const char* kIgnoreRemaining = "-ignore_remaining_args=1";

// "/start/build-fuzz/" for "build-fuzz/": a prefix keeps its last slash.
std::string absolute_from(const fs::path& start, const std::string& path) {
  return (start / path).string();
}

// Each name of a comma-separated list, or the file after an "@".
std::string absolute_seed_inputs(const fs::path& start, const std::string& list) {
  if (!list.empty() && list[0] == '@') {
    return "@" + absolute_from(start, list.substr(1));
  }
  std::string resolved;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = list.find(',', from);
    const std::string name = list.substr(from, comma - from);
    resolved += name.empty() ? name : absolute_from(start, name);
    if (comma == std::string::npos) {
      return resolved;
    }
    resolved += ',';
    from = comma + 1;
  }
}

// A flag's name, for "-name=value", or an empty string for anything else
// ("--name" flags are libFuzzer's to pass on as they are).
std::string flag_name(const std::string& argument) {
  const std::size_t equals = argument.find('=');
  if (argument.size() < 2 || argument[0] != '-' || argument[1] == '-' ||
      equals == std::string::npos) {
    return {};
  }
  return argument.substr(1, equals - 1);
}

bool names_a_path(const std::string& flag) {
  for (const char* path_flag : kPathFlags) {
    if (flag == path_flag) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> resolved_arguments(const std::vector<std::string>& arguments,
                                            const fs::path& start) {
  std::vector<std::string> resolved;
  bool has_artifact_prefix = false;
  bool libfuzzers = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::string flag = flag_name(argument);
    if (i == 0 || !libfuzzers || argument.empty()) {
      resolved.push_back(argument);
    } else if (argument[0] != '-') {
      resolved.push_back(absolute_from(start, argument));
    } else if (flag == kSeedInputs || names_a_path(flag)) {
      const std::string value = argument.substr(flag.size() + 2);
      has_artifact_prefix = has_artifact_prefix || flag == kArtifactPrefix;
      resolved.push_back(
          "-" + flag + "=" +
          (flag == kSeedInputs ? absolute_seed_inputs(start, value) : absolute_from(start, value)));
    } else {
      libfuzzers = argument != kIgnoreRemaining;
      resolved.push_back(argument);
    }
  }
  if (!has_artifact_prefix && !resolved.empty()) {
    // Right after the program's name, before any -ignore_remaining_args=1.
    resolved.insert(resolved.begin() + 1,
                    "-" + std::string(kArtifactPrefix) + "=" + absolute_from(start, ""));
  }
  return resolved;
}

}  // namespace fuzzing
