#include "krw/wallchart/printing_options_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/krw/wallchart/wall_chart_rig.h"

namespace krw::wallchart {
namespace {

std::string dots(std::size_t n) { return std::string(n, '\xF9'); }

// A run whose chart reaches row 10 and column 14, with 88 characters a line: 11.00 rows and 8.00
// columns a page, 1.09 pages down and 2.00 across, 4 pages in all.
struct Printing : krw::testing::WallChartRig {
  Printing() {
    family.person("Solo /One/", 'M');
    ChartModel& chart = state().chart;
    chart.chart_row[1] = 10;
    chart.chart_col[1] = 14;
    recount(chart);
    settings().wall_chars_per_line = 88;
  }
  print::PrinterSettings& settings() { return state().printer.settings; }
  PrintingChoice options(std::string_view keys) {
    console.type(keys);
    const PrintingChoice choice = printing_options(state());
    EXPECT_EQ(console.keys_left(), 0u);
    EXPECT_EQ(kit->window_count(), 0);
    return choice;
  }
};

// The window at rows 3 to 23, columns 7 to 74, checked by hand against the layout of the screen: the
// settings from column 9 with their values at column 35, the flags from column 40 with theirs at 70.
TEST(PrintingOptionsScreen, TextsValuesAndPrintedSizeStandAtTheirPlaces) {
  Printing rig;
  EXPECT_EQ(rig.options("\x1B"), PrintingChoice::end);
  const platform::Screen& at = rig.at_key(0);
  const std::string rule(66, '\xC4');
  EXPECT_EQ(at.row_text(3, 7, 74), "\xC9" + std::string(66, '\xCD') + "\xBB");
  EXPECT_EQ(at.row_text(4, 8, 73),
            std::string(21, ' ') + "Wall Chart Printing Options" + std::string(18, ' '));
  EXPECT_EQ(at.row_text(5, 7, 74), "\xC7" + rule + "\xB6");
  EXPECT_EQ(at.row_text(6, 9, 72), "Printer Mode Command: 18" + std::string(40, ' '));
  EXPECT_EQ(at.row_text(7, 7, 74), "\xC7" + rule + "\xB6");
  EXPECT_EQ(at.row_text(8, 9, 37), "boX width: " + dots(14) + "   9");
  EXPECT_EQ(at.row_text(9, 8, 73), std::string(66, ' '));  // the font size is for PostScript only
  EXPECT_EQ(at.row_text(10, 9, 48), "Total lines/page: " + dots(7) + "  66  Print ...");
  EXPECT_EQ(at.row_text(11, 9, 72),
            "Usable lines/page: " + dots(6) + "  66   dot in Blank cell: " + dots(9) + " Yes");
  EXPECT_EQ(at.row_text(12, 9, 72),
            "Page length (inches): " + dots(3) + "  11   Dates: " + dots(21) + " Yes");
  EXPECT_EQ(at.row_text(13, 9, 72),
            "Characters/line: " + dots(8) + "  88   Other marriage reference " + dots(3) + " Yes");
  EXPECT_EQ(at.row_text(14, 9, 72),
            "Line width (inches): " + dots(4) + "   8   cross Reference " + dots(4) + " Page Number");
  EXPECT_EQ(at.row_text(15, 7, 74), "\xC7" + rule + "\xB6");
  EXPECT_EQ(at.row_text(16, 9, 69), "print Wall chart  Index  Save chart  New layout  [ESC] Cancel");
  EXPECT_EQ(at.row_text(17, 7, 74), "\xCC" + std::string(66, '\xCD') + "\xB9");
  EXPECT_EQ(at.row_text(18, 9, 34), "Printed Size Of Wall Chart");
  EXPECT_EQ(at.row_text(19, 50, 63), "Pages   Inches");
  EXPECT_EQ(at.row_text(20, 11, 63), "11.00  Rows/Page            Vertical    1.09    12.00");
  EXPECT_EQ(at.row_text(21, 11, 63), " 8.00  Columns/Page       Horizontal    2.00    16.00");
  EXPECT_EQ(at.row_text(22, 42, 53), "Total      4");
  EXPECT_EQ(at.cell(16, 15).attr, krw::testing::attribute(11, 7));  // W of "Wall chart"
  EXPECT_EQ(at.cell(8, 11).attr, krw::testing::attribute(11, 7));   // X of "box"
  EXPECT_EQ(at.cell(12, 40).attr, krw::testing::attribute(11, 7));  // the blank before " Dates" too
}

TEST(PrintingOptionsScreen, ThePostScriptFormTurnsThePageAndSetsTheFont) {
  Printing rig;
  print::Printer& p = rig.state().printer;
  rig.settings().postscript = 1;
  rig.settings().wall_font_size = 9;
  rig.settings().wall_chars_per_line = 250;
  p.font_size = 12;
  rig.options("PF10\rP\x1B");
  const platform::Screen& first = rig.at_key(0);
  EXPECT_EQ(first.row_text(6, 9, 42), "Portrait/landscape mode: Portrait ");
  EXPECT_EQ(first.row_text(9, 9, 37), "Font size: " + dots(14) + "   9");
  EXPECT_EQ(rig.at_key(1).row_text(6, 34, 42), "Landscape");
  EXPECT_EQ(rig.at_key(1).row_text(13, 35, 37), "247");  // the longest line of a PostScript page
  EXPECT_EQ(rig.at_key(5).row_text(9, 35, 37), " 10");
  EXPECT_EQ(rig.at_key(6).row_text(6, 34, 42), "Portrait ");
  EXPECT_EQ(rig.settings().wall_landscape, 0);
  EXPECT_EQ(rig.settings().wall_font_size, 10);
  EXPECT_EQ(rig.settings().wall_chars_per_line, 247);
  EXPECT_EQ(p.font_size, 10);
  EXPECT_EQ(p.page_top, print::kPortraitPageTop);
  EXPECT_EQ(rig.console.beeps(), 0);

  rig.options("P\x1B");
  EXPECT_EQ(rig.settings().wall_landscape, -1);
  EXPECT_EQ(p.page_top, print::kLandscapePageTop);
}

TEST(PrintingOptionsScreen, TheTextPrinterEditsItsModeCommandAndKeepsLinesWithinTheLimit) {
  Printing rig;
  rig.settings().wall_chars_per_line = 250;
  rig.options("P\b\b1,2,3,4,5,6,7,8,9,10\rF\x1B");
  EXPECT_EQ(rig.settings().wall_mode_command, "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A");
  EXPECT_EQ(rig.settings().wall_chars_per_line, 244);  // 254 less the ten bytes of the command
  EXPECT_EQ(rig.at_key(24).row_text(6, 31, 72), "1,2,3,4,5,6,7,8,9,10" + std::string(22, ' '));
  EXPECT_EQ(rig.at_key(24).row_text(13, 35, 37), "244");
  EXPECT_EQ(rig.console.beeps(), 1);  // F: a text printer has no font size
}

// Numbers are checked where they are typed: a box of 8 or less is not taken (nor one whose cell would
// pass 16 bits), usable lines must be 1 to the total, the total at least the usable lines, and a line at
// least one character. What is refused beeps, except the box width, and the old value stays.
TEST(PrintingOptionsScreen, SettingsAreCheckedWhereTheyAreTyped) {
  const struct {
    const char* keys;
    int print::PrinterSettings::*setting;
    int value;
    int beeps;
    int row;
    const char* shown;
  } cases[] = {
      {"X12\r", &print::PrinterSettings::wall_cell_width, 14, 0, 8, " 12"},
      {"X8\r", &print::PrinterSettings::wall_cell_width, 11, 0, 8, "  9"},
      {"X12\rX0\r", &print::PrinterSettings::wall_cell_width, 14, 0, 8, " 12"},
      {"X32766\r", &print::PrinterSettings::wall_cell_width, 11, 0, 8, "  9"},
      {"X32765\r", &print::PrinterSettings::wall_cell_width, 32767, 0, 8, "32765"},
      {"U70\r", &print::PrinterSettings::wall_usable_lines, 66, 1, 11, " 66"},
      {"U0\r", &print::PrinterSettings::wall_usable_lines, 66, 1, 11, " 66"},
      {"U60\r", &print::PrinterSettings::wall_usable_lines, 60, 0, 11, " 60"},
      {"T60\r", &print::PrinterSettings::wall_total_lines, 66, 1, 10, " 66"},
      {"T0\r", &print::PrinterSettings::wall_total_lines, 66, 1, 10, " 66"},
      {"T70\rU70\r", &print::PrinterSettings::wall_usable_lines, 70, 0, 11, " 70"},
      {"C0\r", &print::PrinterSettings::wall_chars_per_line, 88, 1, 13, " 88"},
      {"C300\r", &print::PrinterSettings::wall_chars_per_line, 300, 0, 13, "300"},
      {"A0\r", &print::PrinterSettings::wall_page_length, 0, 0, 12, "  0"},
      {"L14\r", &print::PrinterSettings::wall_line_width, 14, 0, 14, " 14"},
      {"L14\x1B", &print::PrinterSettings::wall_line_width, 8, 0, 14, "  8"},
  };
  for (const auto& c : cases) {
    Printing rig;
    rig.options(std::string(c.keys) + "\x1B");
    EXPECT_EQ(rig.settings().*c.setting, c.value) << c.keys;
    EXPECT_EQ(rig.console.beeps(), c.beeps) << c.keys;
    const std::string shown = c.shown;
    EXPECT_EQ(rig.at_key(rig.keys_taken() - 1).row_text(c.row, 35, 34 + static_cast<int>(shown.size())),
              shown)
        << c.keys;
  }
}

TEST(PrintingOptionsScreen, FlagsToggleAndTheCrossReferenceGoesRound) {
  Printing rig;
  rig.options("BDORRR\x1B");
  EXPECT_EQ(rig.at_key(1).row_text(11, 70, 72), " No");
  EXPECT_EQ(rig.at_key(2).row_text(12, 70, 72), " No");
  EXPECT_EQ(rig.at_key(3).row_text(13, 70, 72), " No");
  EXPECT_EQ(rig.at_key(4).row_text(14, 61, 72), dots(7) + " None");
  EXPECT_EQ(rig.at_key(5).row_text(14, 61, 72), dots(1) + " Record No.");
  EXPECT_EQ(rig.at_key(6).row_text(14, 61, 72), " Page Number");
  const print::PrinterSettings& w = rig.settings();
  EXPECT_EQ(w.wall_dot_blank, 0);
  EXPECT_EQ(w.wall_dates, 0);
  EXPECT_EQ(w.wall_marriage_ref, 0);
  EXPECT_EQ(w.wall_cross_ref, -1);
  rig.options("RR\x1B");
  EXPECT_EQ(w.wall_cross_ref, 1);
}

TEST(PrintingOptionsScreen, ThePrintedSizeFollowsTheSettings) {
  Printing rig;
  // 33 usable lines: 5.50 rows a page, 2.18 pages down; 11 wide boxes (cells of 13): 6.77 columns a
  // page, 2.36 pages across; 3 x 3 pages.
  rig.options("U33\rX11\r\x1B");
  const platform::Screen& at = rig.at_key(rig.keys_taken() - 1);
  EXPECT_EQ(at.row_text(20, 11, 15), " 5.50");
  EXPECT_EQ(at.row_text(20, 49, 63), "  2.18    24.00");
  EXPECT_EQ(at.row_text(21, 11, 15), " 6.77");
  EXPECT_EQ(at.row_text(21, 49, 63), "  2.36    18.91");
  EXPECT_EQ(at.row_text(22, 51, 53), "  9");
}

TEST(PrintingOptionsScreen, NewLayoutAndEscLeaveOtherKeysBeep) {
  Printing rig;
  rig.state().printer.cancel = true;
  EXPECT_EQ(rig.options("QN"), PrintingChoice::new_layout);
  EXPECT_EQ(rig.console.beeps(), 1);  // Q is no key here
  EXPECT_FALSE(rig.state().printer.cancel);
  EXPECT_EQ(rig.options("\x1B"), PrintingChoice::end);
}

}  // namespace
}  // namespace krw::wallchart
