// The fuzz target's command line made absolute before it moves into its
// scratch folder: a corpus, an input or a flag's file given relative to the
// folder it was started in must still be found there.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/fuzz_arguments.h"

namespace {

// Checks fuzzing::resolved_arguments against a table of whole command lines, each row pairing what
// is given with the exact list expected back. The rows feed one parameterized test, and a row's
// name becomes part of its test's name.
struct Arguments {
  // Must be unique among the rows and hold just letters, digits and underscores, since GoogleTest
  // builds the test name from it.
  const char* name;
  // The first element is the program's own name, which is expected back unchanged even when it is
  // a relative path.
  std::vector<std::string> given;
  // Holds an extra -artifact_prefix=/start/ right after the program's name when the given line
  // sets no prefix.
  std::vector<std::string> resolved;
};

// A failing case is named, not dumped as bytes.
void PrintTo(const Arguments& arguments, std::ostream* out) { *out << arguments.name; }

class FuzzArguments : public testing::TestWithParam<Arguments> {};

// The starting folder is an argument, so the expected paths can be fixed text. Comparing whole
// vectors also catches a flag that is added twice, dropped or moved.
TEST_P(FuzzArguments, AreMeantFromTheStartingFolder) {
  EXPECT_EQ(fuzzing::resolved_arguments(GetParam().given, "/start"), GetParam().resolved);
}

// A list is resolved item by item: a,/b,c/d becomes /start/a,/b,/start/c/d, while @seeds.txt keeps
// its @ in front of the absolute path. Position matters for -ignore_remaining_args=1: corpus
// before it becomes /start/corpus, but mine and -dict=mine after it stay as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FuzzArguments,
    testing::Values(
        Arguments{"corpus_folders",
                  {"build-fuzz/fuzz_game", "build-fuzz/corpus", "tests/fuzz/corpus"},
                  {"build-fuzz/fuzz_game", "-artifact_prefix=/start/", "/start/build-fuzz/corpus",
                   "/start/tests/fuzz/corpus"}},
        Arguments{"program_on_the_path_and_absolute_corpus",
                  {"fuzz_game", "-max_total_time=60", "/work/corpus"},
                  {"fuzz_game", "-artifact_prefix=/start/", "-max_total_time=60", "/work/corpus"}},
        Arguments{
            "artifact_prefix_given",
            {"fuzz_game", "-timeout=5", "-artifact_prefix=build-fuzz/", "crash-1"},
            {"fuzz_game", "-timeout=5", "-artifact_prefix=/start/build-fuzz/", "/start/crash-1"}},
        Arguments{"absolute_artifact_prefix",
                  {"fuzz_game", "-artifact_prefix=/tmp/found-"},
                  {"fuzz_game", "-artifact_prefix=/tmp/found-"}},
        Arguments{"flags_that_name_files",
                  {"fuzz_game", "-dict=game.dict", "-exact_artifact_path=out/bad",
                   "-merge_control_file=merge.txt", "-stop_file=stop"},
                  {"fuzz_game", "-artifact_prefix=/start/", "-dict=/start/game.dict",
                   "-exact_artifact_path=/start/out/bad", "-merge_control_file=/start/merge.txt",
                   "-stop_file=/start/stop"}},
        Arguments{"seed_inputs_list",
                  {"fuzz_game", "-seed_inputs=a,/b,c/d"},
                  {"fuzz_game", "-artifact_prefix=/start/", "-seed_inputs=/start/a,/b,/start/c/d"}},
        Arguments{"seed_inputs_from_a_file",
                  {"fuzz_game", "-seed_inputs=@seeds.txt"},
                  {"fuzz_game", "-artifact_prefix=/start/", "-seed_inputs=@/start/seeds.txt"}},
        Arguments{"other_flags_kept",
                  {"fuzz_game", "-jobs=4", "-runs=10", "--passed_on", "-help=1"},
                  {"fuzz_game", "-artifact_prefix=/start/", "-jobs=4", "-runs=10", "--passed_on",
                   "-help=1"}},
        Arguments{"after_ignore_remaining_args",
                  {"fuzz_game", "corpus", "-ignore_remaining_args=1", "mine", "-dict=mine"},
                  {"fuzz_game", "-artifact_prefix=/start/", "/start/corpus",
                   "-ignore_remaining_args=1", "mine", "-dict=mine"}}),
    [](const testing::TestParamInfo<Arguments>& info) { return std::string(info.param.name); });

}  // namespace
