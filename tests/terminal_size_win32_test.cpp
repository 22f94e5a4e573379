// The console window's size from what the console says of its screen
// buffer, on the consoles a player may have. Wine's console on a terminal
// has a buffer as large as its window; Windows 10's Command Prompt has 9001
// rows of buffer behind a window of 30, and a window scrolled down or to
// the right starts past the buffer's first row or column.

#include <windows.h>

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "os/terminal_size_win32.h"
#include "tests/support/test_names.h"

namespace {

struct Case {
  const char* label;
  SHORT buffer_columns;
  SHORT buffer_rows;
  SMALL_RECT window;  // Left, Top, Right, Bottom: the last cell's, not one past it
  int rows;           // 0: no size
  int columns;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class ConsoleWindowSize : public testing::TestWithParam<Case> {};

TEST_P(ConsoleWindowSize, IsTheWindowsNotTheBuffers) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  info.dwSize = {GetParam().buffer_columns, GetParam().buffer_rows};
  info.srWindow = GetParam().window;
  const std::optional<os::TerminalSize> size = os::window_size(info);
  if (GetParam().rows == 0) {
    EXPECT_FALSE(size.has_value());
    return;
  }
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->rows, GetParam().rows);
  EXPECT_EQ(size->columns, GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(
    Consoles, ConsoleWindowSize,
    testing::Values(Case{"command_prompt_as_windows_opens_it", 120, 9001, {0, 0, 119, 29}, 30, 120},
                    Case{"scrolled_to_the_end", 120, 9001, {0, 8971, 119, 9000}, 30, 120},
                    Case{"just_large_enough", 100, 9001, {0, 40, 79, 73}, 34, 80},
                    Case{"scrolled_right", 200, 300, {50, 10, 129, 33}, 24, 80},
                    Case{"buffer_as_large_as_the_window", 80, 24, {0, 0, 79, 23}, 24, 80},
                    Case{"one_cell", 80, 24, {5, 5, 5, 5}, 1, 1},
                    Case{"no_rows", 80, 24, {0, 10, 79, 9}, 0, 0},
                    Case{"no_columns", 80, 24, {10, 0, 9, 23}, 0, 0}),
    [](const testing::TestParamInfo<Case>& info) {
      return testing_support::test_name(info.param.label);
    });

}  // namespace
