#pragma once
// The fuzz target's command line, meant from the folder it is started in.
// The target plays every game in a scratch folder of its own, so before it
// moves there the paths libFuzzer will use (the corpus folders, the files
// to run, -artifact_prefix= and the other flags that name a file) are made
// absolute.

#include <filesystem>
#include <string>
#include <vector>

namespace fuzzing {

/// The arguments with each path made absolute from `start`: every argument
/// that is not a flag, and the value of every flag that names a file or
/// folder (each one of -seed_inputs=A,B and the file of -seed_inputs=@FILE).
/// The program's own name stays as it is, as libFuzzer requires. When no
/// -artifact_prefix= is given, one naming `start` is added, so that a bad
/// input is kept in the folder the target was started in, as libFuzzer
/// keeps it by default.
std::vector<std::string> resolved_arguments(const std::vector<std::string>& arguments,
                                            const std::filesystem::path& start);

}  // namespace fuzzing
