// libFuzzer entry: every input is a whole game.

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzing::enter_scratch_folder(CRICKET_TEST_FIXTURES "/standard");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::play(data, size);
  return 0;
}
