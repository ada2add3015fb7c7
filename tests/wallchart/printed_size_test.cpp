/*
 * Checks printed_size: the page and inch counts for a chart of 10 rows and 20 columns under
 * default settings, single-precision rounding of page counts, and zero settings giving zero pages
 * in the direction they divide.
 */
#include "krw/wallchart/layout/printed_size.h"

#include <gtest/gtest.h>

namespace krw::wallchart {
namespace {

TEST(PrintedSize, SixLinesABoxAndTwoRowsAndColumnsForTheBands) {
  const PrintedSize size = printed_size({}, 10, 20);
  EXPECT_FLOAT_EQ(size.rows_per_page, 11.0F);
  // The 10 chart rows plus two band rows make 12, spread over 11 rows a page.
  EXPECT_FLOAT_EQ(size.vertical_pages, 12.0F / 11.0F);
  EXPECT_FLOAT_EQ(size.vertical_inches, 11.0F * 12.0F / 11.0F);
  EXPECT_EQ(size.vertical_pages_rounded_up, 2.0F);
  EXPECT_FLOAT_EQ(size.columns_per_page, 80.0F / 11.0F);
  EXPECT_FLOAT_EQ(size.horizontal_pages, 22.0F / (80.0F / 11.0F));
  EXPECT_FLOAT_EQ(size.horizontal_inches, 8.0F * 22.0F / (80.0F / 11.0F));
  EXPECT_EQ(size.horizontal_pages_rounded_up, 4.0F);
  // Two pages down times four across.
  EXPECT_EQ(size.total_pages, 8.0F);
}

// In double precision these come out as 30 and 56 pages.
TEST(PrintedSize, PageCountsAreRoundedUpInSinglePrecision) {
  PageSettings settings;
  settings.wall_usable_lines = 7;
  // The 33 rows plus two make 35, over seven usable lines; the float quotient lands just above a
  // whole number and rounds up.
  EXPECT_EQ(printed_size(settings, 33, 1).vertical_pages_rounded_up, 31.0F);
  settings.wall_chars_per_line = 3;
  EXPECT_EQ(printed_size(settings, 1, 13).horizontal_pages_rounded_up, 55.0F);
}

TEST(PrintedSize, ZeroSettingsGiveNoPagesAndNoDivisionByZero) {
  const struct {
    int usable, chars, cell;
    float vertical, horizontal;
  } cases[] = {{0, 80, 11, 0, 4}, {66, 0, 11, 2, 0}, {66, 80, 0, 2, 0}, {0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    PageSettings settings;
    settings.wall_usable_lines = c.usable;
    settings.wall_chars_per_line = c.chars;
    settings.wall_cell_width = c.cell;
    const PrintedSize size = printed_size(settings, 10, 20);
    EXPECT_EQ(size.vertical_pages_rounded_up, c.vertical) << c.usable << " " << c.chars << " " << c.cell;
    EXPECT_EQ(size.horizontal_pages_rounded_up, c.horizontal) << c.usable << " " << c.chars << " " << c.cell;
    EXPECT_EQ(size.total_pages, c.vertical * c.horizontal);
  }
}

}  // namespace
}  // namespace krw::wallchart
