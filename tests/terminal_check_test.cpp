// What the player is told when the terminal is smaller than a ball's screen.

#include "app/terminal_check.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Checks small_terminal_note against sizes on both sides of 80 columns by 34 rows, comparing the
// whole sentence, so a change to its wording must be made here too.
struct SizeCase {
  // Used unchanged as the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* label;
  int rows;
  int columns;
  // Empty where the size is enough. The sentence gives columns first, the reverse of the fields
  // above: 33, 120 reads "120 columns by 33 rows".
  const char* note;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in SizeCase's namespace.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.label; }

class SmallTerminalNote : public testing::TestWithParam<SizeCase> {};

TEST_P(SmallTerminalNote, NamesTheSizeItHasAndTheSizeABallNeeds) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(small_terminal_note(c.rows, c.columns), c.note);
}

// One short dimension is enough for the note, however ample the other: 33 by 120 and 50 by 79 both
// get it, while exactly 34 by 80 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmallTerminalNote,
    testing::Values(
        SizeCase{"a_desktop_window", 24, 80,
                 "the terminal is 80 columns by 24 rows; a ball's whole screen needs 80 by 34, "
                 "so make it larger to see it all"},
        SizeCase{"one_row_short", 33, 120,
                 "the terminal is 120 columns by 33 rows; a ball's whole screen needs 80 by 34, "
                 "so make it larger to see it all"},
        SizeCase{"one_column_short", 50, 79,
                 "the terminal is 79 columns by 50 rows; a ball's whole screen needs 80 by 34, "
                 "so make it larger to see it all"},
        SizeCase{"just_large_enough", 34, 80, ""}, SizeCase{"larger", 60, 200, ""}),
    [](const testing::TestParamInfo<SizeCase>& info) { return info.param.label; });

}  // namespace
