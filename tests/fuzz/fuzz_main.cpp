// libFuzzer entry: every input is a whole game.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fuzz_arguments.h"
#include "tests/support/fuzz_input.h"

namespace {

// The command line libFuzzer reads after this, kept for the whole run.
std::vector<std::string> arguments;
std::vector<char*> argument_pointers;

}  // namespace

// The paths on the command line keep meaning what they meant in the folder
// the target was started in once it has moved into its scratch folder.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  arguments = fuzzing::resolved_arguments(std::vector<std::string>(*argv, *argv + *argc),
                                          std::filesystem::current_path());
  for (std::string& argument : arguments) {
    argument_pointers.push_back(argument.data());
  }
  argument_pointers.push_back(nullptr);
  *argc = static_cast<int>(arguments.size());
  *argv = argument_pointers.data();
  return 0;
}

// The games are played in a scratch folder, entered at the first game: a
// process that only starts others (-fork, -jobs, -merge) starts them from
// the folder it was started in, where the program's own name, which stays
// as given, still leads to it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool in_scratch_folder = [] {
    fuzzing::enter_scratch_folder(CRICKET_TEST_FIXTURES "/standard");
    return true;
  }();
  static_cast<void>(in_scratch_folder);
  fuzzing::play(data, size);
  return 0;
}
