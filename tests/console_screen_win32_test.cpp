// The Windows console's screen on the consoles a player may have: Windows
// 10's, which reads the clear sequence once asked; Windows Terminal's,
// which reads it already; the classic console of Windows 7 and 8, which
// cannot and is wiped through its own calls; and a file. The console is
// played by the calls below, as wine has only one kind.

#include <windows.h>

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "os/console_setup_win32.h"
#include "tests/support/test_names.h"

namespace {

// The screen's mode bits as a console gives them.
constexpr DWORD kProcessed = ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT;  // 0x3
constexpr DWORD kSequences = ENABLE_VIRTUAL_TERMINAL_PROCESSING;                   // 0x4

struct Fill {
  DWORD cells;
  SHORT x;
  SHORT y;
  bool operator==(const Fill& other) const {
    return cells == other.cells && x == other.x && y == other.y;
  }
};

struct Console {
  bool is_console = true;
  DWORD mode = kProcessed;
  bool takes_sequences = true;
  bool gives_buffer_info = true;
  SHORT width = 120;
  SHORT height = 9001;
  WORD attributes = 0x1E;  // yellow on blue
  // What the screen asked of it.
  std::vector<DWORD> modes_set;
  std::vector<Fill> characters;
  std::vector<Fill> attribute_fills;
  std::vector<Fill> cursor;
  bool other_handle_used = false;
};

const HANDLE kScreen = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(0x7c));
Console* console = nullptr;  // the one the calls below play

void check(HANDLE handle) { console->other_handle_used |= handle != kScreen; }

BOOL WINAPI get_mode(HANDLE handle, LPDWORD mode) {
  check(handle);
  if (!console->is_console) {
    return FALSE;
  }
  *mode = console->mode;
  return TRUE;
}

BOOL WINAPI set_mode(HANDLE handle, DWORD mode) {
  check(handle);
  console->modes_set.push_back(mode);
  if ((mode & kSequences) != 0 && !console->takes_sequences) {
    return FALSE;
  }
  console->mode = mode;
  return TRUE;
}

BOOL WINAPI get_buffer_info(HANDLE handle, PCONSOLE_SCREEN_BUFFER_INFO info) {
  check(handle);
  if (!console->gives_buffer_info) {
    return FALSE;
  }
  *info = {};
  info->dwSize = {console->width, console->height};
  info->dwCursorPosition = {7, 42};
  info->wAttributes = console->attributes;
  return TRUE;
}

BOOL WINAPI fill_characters(HANDLE handle, CHAR character, DWORD cells, COORD from,
                            LPDWORD written) {
  check(handle);
  EXPECT_EQ(character, ' ');
  console->characters.push_back({cells, from.X, from.Y});
  *written = cells;
  return TRUE;
}

BOOL WINAPI fill_attributes(HANDLE handle, WORD attributes, DWORD cells, COORD from,
                            LPDWORD written) {
  check(handle);
  EXPECT_EQ(attributes, console->attributes);
  console->attribute_fills.push_back({cells, from.X, from.Y});
  *written = cells;
  return TRUE;
}

BOOL WINAPI set_cursor_position(HANDLE handle, COORD at) {
  check(handle);
  console->cursor.push_back({0, at.X, at.Y});
  return TRUE;
}

const os::ScreenCalls kCalls = {get_mode,        set_mode,        get_buffer_info,
                                fill_characters, fill_attributes, set_cursor_position};

struct Case {
  const char* label;
  Console console;
  // What the game does with it.
  bool switched;                 // let_read_sequences changed the mode
  std::vector<DWORD> modes_set;  // every mode asked for, the end's too
  bool cleared_through_calls;    // clear_if_classic wiped it
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

Console with(bool is_console, DWORD mode, bool takes_sequences) {
  Console made;
  made.is_console = is_console;
  made.mode = mode;
  made.takes_sequences = takes_sequences;
  return made;
}

class ConsoleScreenKinds : public testing::TestWithParam<Case> {};

TEST_P(ConsoleScreenKinds, WipedBySequenceOrOwnCalls) {
  Console played = GetParam().console;
  console = &played;
  os::ConsoleScreen screen(kScreen, kCalls);
  EXPECT_EQ(screen.let_read_sequences(), GetParam().switched);
  const bool cleared = screen.clear_if_classic();
  EXPECT_EQ(cleared, GetParam().cleared_through_calls);
  if (GetParam().switched) {
    screen.restore_mode();
  }
  EXPECT_EQ(played.modes_set, GetParam().modes_set);
  EXPECT_FALSE(played.other_handle_used);
  if (cleared) {
    // Every cell of the whole buffer, not only the window, from the top
    // left, in the console's own colours; then the cursor goes home.
    const std::vector<Fill> whole = {{120U * 9001U, 0, 0}};
    EXPECT_EQ(played.characters, whole);
    EXPECT_EQ(played.attribute_fills, whole);
    EXPECT_EQ(played.cursor, (std::vector<Fill>{{0, 0, 0}}));
  } else {
    EXPECT_TRUE(played.characters.empty());
    EXPECT_TRUE(played.attribute_fills.empty());
    EXPECT_TRUE(played.cursor.empty());
  }
  console = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Consoles, ConsoleScreenKinds,
    testing::Values(
        // Switched to read sequences, and switched back at the end.
        Case{"windows_10",
             with(true, kProcessed, true),
             true,
             {kProcessed | kSequences, kProcessed},
             false},
        Case{
            "reads_sequences_already", with(true, kProcessed | kSequences, true), false, {}, false},
        // Asked once, refuses: wiped through its calls.
        Case{"classic", with(true, kProcessed, false), false, {kProcessed | kSequences}, true},
        Case{"file_or_pipe", with(false, 0, false), false, {}, false}),
    [](const testing::TestParamInfo<Case>& info) {
      return testing_support::test_name(info.param.label);
    });

TEST(ConsoleScreen, AClassicConsoleThatGivesNoSizeIsLeftToTheSequence) {
  Console played = with(true, kProcessed, false);
  played.gives_buffer_info = false;
  console = &played;
  os::ConsoleScreen screen(kScreen, kCalls);
  EXPECT_FALSE(screen.let_read_sequences());
  EXPECT_FALSE(screen.clear_if_classic());
  EXPECT_TRUE(played.characters.empty());
  EXPECT_TRUE(played.cursor.empty());
  console = nullptr;
}

TEST(ConsoleScreen, AnInvalidHandleIsNoScreen) {
  Console played;
  console = &played;
  os::ConsoleScreen screen(INVALID_HANDLE_VALUE, kCalls);
  EXPECT_FALSE(screen.let_read_sequences());
  EXPECT_FALSE(screen.clear_if_classic());
  EXPECT_TRUE(played.modes_set.empty());
  console = nullptr;
}

}  // namespace
