/*
 * Tests ScreenKit against a memory screen and console. Windows must save and restore every cell
 * and the cursor, nest, move and sit on the bottom row. scroll_rect moves and blanks parts of the
 * screen, and prompt strings place text with highlights. The number and text fields read typed
 * keys and beep at refused ones, and center_text pads or cuts. Each test types its keys into the
 * console before the call that reads them, and the fixture's patterned screen lets restores be
 * compared cell by cell.
 */
#include "krw/ui/screen_kit.h"

#include <gtest/gtest.h>

#include "platform/memory_console.h"
#include "tests/krw/colour_attribute.h"

namespace krw::ui {
namespace {

using testing::attribute;

class ScreenKitTest : public ::testing::Test {
 protected:
  // A screen full of different cells, so that a restore that misses one shows.
  void fill_pattern() {
    // Characters follow (row + col) % 26 and attributes follow (row * 7 + col) % 128, so
    // neighbouring cells differ in both; row 1, column 1 gives 'C' with attribute 8.
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        screen.set_cell(row, col,
                        {static_cast<std::uint8_t>('A' + (row + col) % 26),
                         static_cast<std::uint8_t>((row * 7 + col) % 128)});
      }
    }
  }

  platform::Screen screen;
  platform::MemoryConsole console;
  ScreenKit kit{screen, console, kColourSet};
};

TEST_F(ScreenKitTest, WindowWithShadowSavesItsRectangleAndCloseRestoresEveryCell) {
  fill_pattern();
  const platform::Screen before = screen;
  kit.locate(3, 4);
  // The window covers rows 9 to 17 and columns 27 to 53 with a shadow, so the saved rectangle
  // grows by the two shadow columns on the left (25) and the shadow row underneath (18).
  kit.open_window(9, 27, 17, 53, Frame::double_line, 1, 7, true);
  const Window& w = kit.top_window();
  EXPECT_EQ(w.save_top, 9);
  EXPECT_EQ(w.save_left, 25);
  EXPECT_EQ(w.save_bottom, 18);
  EXPECT_EQ(w.save_right, 53);
  // 29 columns (25 to 53) times 10 rows (9 to 18), two bytes per cell, plus four bytes more.
  EXPECT_EQ(w.saved.size(), static_cast<std::size_t>(29 * 10 * 2 + 4));
  EXPECT_EQ(screen.cell(9, 27).ch, 0xC9);
  EXPECT_EQ(screen.cell(17, 53).ch, 0xBC);
  EXPECT_EQ(screen.cell(10, 28), (platform::Cell{' ', attribute(1, 7)}));
  // The shadow: two columns left of the window below its top row, and one row under it, shifted left.
  EXPECT_EQ(screen.cell(10, 25), (platform::Cell{' ', 0}));
  // The shadow starts below the window's top row, so row 9 keeps its old cell at column 25.
  EXPECT_EQ(screen.cell(9, 25), before.cell(9, 25));
  EXPECT_EQ(screen.cell(18, 25), (platform::Cell{' ', 0}));
  // The bottom shadow row is shifted left, so it stops at column 53 and column 54 is untouched.
  EXPECT_EQ(screen.cell(18, 54), before.cell(18, 54));
  EXPECT_EQ(screen.cursor_row(), 10);
  EXPECT_EQ(screen.cursor_col(), 28);

  kit.close_window();
  // The dump compares the whole screen at once; the loop below names the first cell that differs.
  EXPECT_EQ(screen.dump(), before.dump());
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col)
      ASSERT_EQ(screen.cell(row, col), before.cell(row, col)) << row << "," << col;
  }
  EXPECT_EQ(screen.cursor_row(), 3);
  EXPECT_EQ(screen.cursor_col(), 4);
  EXPECT_EQ(kit.window_count(), 0);
}

TEST_F(ScreenKitTest, NestedWindowsCloseInReverseOrderAndGiveTheCursorBack) {
  fill_pattern();
  const platform::Screen before = screen;
  kit.locate(1, 1);
  kit.open_window(5, 10, 15, 60, Frame::single, 1, 7, true);
  // The cursor is moved inside the first window so that closing the second one must give back (7,
  // 12) and not (1, 1).
  kit.locate(7, 12);  // where the first window's text ended
  const platform::Screen with_one = screen;
  kit.open_window(8, 20, 20, 70, Frame::none, 0, 7, true);
  EXPECT_EQ(kit.window_count(), 2);
  kit.close_window();
  EXPECT_EQ(screen.dump(), with_one.dump());
  EXPECT_EQ(screen.cursor_row(), 7);
  EXPECT_EQ(screen.cursor_col(), 12);
  kit.close_window();
  EXPECT_EQ(screen.dump(), before.dump());
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_col(), 1);
  kit.close_window();  // with none open: nothing happens
  EXPECT_EQ(kit.window_count(), 0);
}

TEST_F(ScreenKitTest, AWindowOnTheBottomRowWritesRow25Column80WithoutScrolling) {
  fill_pattern();
  const std::string row15 = screen.row_text(15);
  // Writing the corner at row 25, column 80 must not scroll; a scroll would bring row 16's pattern
  // into row 15.
  kit.open_window(16, 1, 25, 80, Frame::single, 1, 7, false);
  EXPECT_EQ(screen.cell(25, 80).ch, 0xD9);
  EXPECT_EQ(screen.cell(25, 1).ch, 0xC0);
  EXPECT_EQ(screen.row_text(15), row15);
}

TEST_F(ScreenKitTest, MovingAWindowUpShowsItHigherAndUncoversWhatWasThere) {
  fill_pattern();
  const platform::Screen before = screen;
  kit.open_window(9, 5, 18, 76, Frame::none, 15, 1, true);
  kit.set_colour(15, 1);
  kit.write_at(11, 10, "banner");
  const platform::Screen opened = screen;
  // The window moves up seven rows, from top 9 to 2, so rows 2 to 12 show the window and its
  // shadow row (9 to 19); columns from 3 include the shadow.
  kit.move_window(0, 7);
  for (int row = 2; row <= 12; ++row) {
    EXPECT_EQ(screen.row_text(row, 3, 76), opened.row_text(row + 7, 3, 76)) << row;
  }
  for (int row = 13; row <= 19; ++row) EXPECT_EQ(screen.row_text(row), before.row_text(row)) << row;
  EXPECT_EQ(kit.top_window().top, 2);
  kit.close_window();
  EXPECT_EQ(screen.dump(), before.dump());
}

TEST_F(ScreenKitTest, ScrollRectMovesRowsAndBlanksWithTheTopLeftAttribute) {
  fill_pattern();
  const platform::Screen before = screen;
  // Rows 2 to 6, columns 3 to 10, go up two rows: row 4 lands on row 2, row 6 on row 4, and rows 5
  // and 6 are blanked with the attribute that cell (2, 3) had before.
  kit.scroll_rect(2, 3, 6, 10, 2, 1);
  EXPECT_EQ(screen.row_text(2, 3, 10), before.row_text(4, 3, 10));
  EXPECT_EQ(screen.row_text(4, 3, 10), before.row_text(6, 3, 10));
  EXPECT_EQ(screen.row_text(5, 3, 10), std::string(8, ' '));
  EXPECT_EQ(screen.cell(6, 3).attr, before.cell(2, 3).attr);
  EXPECT_EQ(screen.row_text(2, 1, 2), before.row_text(2, 1, 2));

  const platform::Screen up = screen;
  // A direction of -1 moves the rows down, blanking the top row.
  kit.scroll_rect(2, 3, 6, 10, 1, -1);
  EXPECT_EQ(screen.row_text(3, 3, 10), up.row_text(2, 3, 10));
  EXPECT_EQ(screen.row_text(2, 3, 10), std::string(8, ' '));

  // A count of 0 blanks the whole rectangle.
  kit.scroll_rect(10, 10, 12, 12, 0, 1);
  for (int row = 10; row <= 12; ++row) EXPECT_EQ(screen.row_text(row, 10, 12), "   ");

  platform::Screen other;
  // A kit built with true as its fourth argument leaves the screen as it was, as the 'X' at (1, 1)
  // shows.
  ScreenKit bios_off(other, console, kColourSet, true);
  other.set_cell(1, 1, {'X', 7});
  bios_off.scroll_rect(1, 1, 5, 5, 1, 1);
  EXPECT_EQ(other.cell(1, 1).ch, 'X');
}

TEST_F(ScreenKitTest, PromptStringsPlaceTextAndSwitchTheHighlight) {
  fill_pattern();
  const std::string row25 = screen.row_text(25);
  // "@1053" puts the text at row 10, column 53, leaving row 25 alone; the slashes switch the
  // highlight on for "[ESC]" (columns 53 to 57) and off again.
  kit.show_prompt("@1053/[ESC]/ exit to DOS");
  EXPECT_EQ(screen.row_text(25), row25);
  EXPECT_EQ(screen.row_text(10, 53, 69), "[ESC] exit to DOS");
  EXPECT_EQ(screen.cell(10, 53).attr, attribute(11, 7));
  EXPECT_EQ(screen.cell(10, 57).attr, attribute(11, 7));
  EXPECT_EQ(screen.cell(10, 58).attr, attribute(1, 7));

  // Without "@" the prompt fills row 25 from column 1, padded with blanks to column 80, and the
  // cursor stops after the 13 characters shown.
  kit.show_prompt(" /D/etails  a//b");
  EXPECT_EQ(screen.row_text(25), " Details  a/b" + std::string(67, ' '));
  EXPECT_EQ(screen.cell(25, 2).attr, attribute(11, 7));
  EXPECT_EQ(screen.cell(25, 3).attr, attribute(1, 7));
  EXPECT_EQ(screen.cell(25, 12).attr, attribute(1, 7));  // "//" keeps the colour
  EXPECT_EQ(screen.cell(25, 80).attr, attribute(1, 7));
  EXPECT_EQ(screen.cursor_col(), 14);
}

TEST_F(ScreenKitTest, NumberField) {
  struct Case {
    std::string keys;
    int expected;
    int beeps;
  };
  // ESC returns the default 7 even after digits, Enter on an empty field gives 0, digits past the
  // fifth are dropped without a beep, and a non-digit beeps.
  const Case cases[] = {
      {"\x1b", 7, 0},    {"12\r", 12, 0}, {"12\b3\r", 13, 0},    {"\r", 0, 0},    {"1234567\r", 12345, 0},
      {"\b\b5\r", 5, 0}, {"4x\r", 4, 1},  {"99999\r", 99999, 0}, {"3\x1b", 7, 0},
  };
  for (const Case& c : cases) {
    platform::Screen s;
    platform::MemoryConsole keys;
    ScreenKit k(s, keys, kColourSet);
    keys.type(c.keys);
    k.locate(25, 40);
    EXPECT_EQ(k.read_number(7), c.expected) << c.keys;
    EXPECT_EQ(keys.beeps(), c.beeps) << c.keys;
    EXPECT_FALSE(s.cursor_visible());
  }
  // Only five digits reach the screen, followed by blanks.
  console.type("1234567\r");
  kit.locate(25, 40);
  kit.read_number(0);
  EXPECT_EQ(screen.row_text(25, 40, 46), "12345  ");
}

TEST_F(ScreenKitTest, TextFieldAppendsErasesAndGivesTheOldTextOnEsc) {
  kit.locate(10, 1);
  kit.write("prn");
  // ":" beeps, the backspaces erase "prn" on screen and beep no more at the start, and ESC returns
  // the old text.
  console.type(":\b\b\b\b\b\x1b");
  EXPECT_EQ(kit.edit_text("prn", 63), "prn");
  EXPECT_EQ(console.beeps(), 1);
  EXPECT_EQ(screen.row_text(10, 1, 4), "    ");

  // An extended key arrives as a NUL followed by a code; it beeps, and with a limit of 2, "b"
  // beeps too.
  console.press(std::string("\0H", 2));  // an arrow key has no character
  console.type("ab\r");
  EXPECT_EQ(kit.edit_text("x", 2), "xa");
  EXPECT_EQ(console.beeps(), 3);  // the arrow, and "b" beyond the length
}

// An odd blank goes to the right; text longer than the width is cut to its first characters.
TEST(CenterText, PadsWithTheOddBlankOnTheRightOrCuts) {
  EXPECT_EQ(center_text("abc", 15), "      abc      ");
  EXPECT_EQ(center_text("abcd", 15), "     abcd      ");
  EXPECT_EQ(center_text("12345678901234567890", 15), "123456789012345");
  EXPECT_EQ(center_text("", 3), "   ");
}

}  // namespace
}  // namespace krw::ui
