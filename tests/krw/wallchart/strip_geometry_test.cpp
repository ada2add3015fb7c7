#include "krw/wallchart/strip_geometry.h"

#include <gtest/gtest.h>

#include "krw/wallchart/layout/printed_size.h"

namespace krw::wallchart {
namespace {

TEST(StripGeometry, StripsAreCountedInWholeCharacters) {
  struct Case {
    int cell_width, chars_per_line, max_col;
    std::int64_t strips;
  };
  const Case cases[] = {
      {11, 80, 5, 1},      // 77 characters
      {11, 80, 6, 2},      // 88
      {10, 80, 6, 1},      // exactly 80
      {12, 200, 248, 15},  // exactly 3,000
      {11, 1, 1, 33},     {11, 0, 5, 0}, {11, -80, 5, 0}, {0, 80, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((StripGeometry{c.cell_width, c.chars_per_line, c.max_col}.strip_count()), c.strips)
        << c.cell_width << " " << c.chars_per_line << " " << c.max_col;
  }
  // The page count of the printed size, in single precision, would print a 16th strip of blank pages.
  EXPECT_EQ(printed_size({66, 200, 12, 11, 8}, 1, 248).horizontal_pages_rounded_up, 16.0F);
}

TEST(StripGeometry, AStripStartsWhereThePreviousOneEnded) {
  struct Case {
    int cell_width, chars_per_line, max_col;
    std::int64_t k;
    int first_cell, last_cell;
    std::int64_t offset, length;
  };
  const Case cases[] = {
      // Cells 0 to 6 whole and the first 3 characters of cell 7; the next strip begins with its other 8.
      {11, 80, 20, 1, 0, 7, 0, 80},
      {11, 80, 20, 2, 7, 14, 3, 80},
      // Exactly 8 whole cells in every strip.
      {10, 80, 30, 1, 0, 7, 0, 80},
      {10, 80, 30, 2, 8, 15, 0, 80},
      {10, 80, 30, 4, 24, 31, 0, 80},
      // The last strip is as long as what is left of the line.
      {11, 80, 20, 3, 14, 21, 6, 80},
      {11, 80, 20, 4, 21, 21, 9, 2},
      {12, 200, 248, 15, 233, 249, 4, 200},
      // No such strip.
      {11, 80, 20, 5, 0, -1, 0, 0},
      {11, 80, 20, 0, 0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    const StripGeometry::Span s = StripGeometry{c.cell_width, c.chars_per_line, c.max_col}.span(c.k);
    EXPECT_EQ(s.first_cell, c.first_cell) << c.cell_width << " " << c.chars_per_line << " strip " << c.k;
    EXPECT_EQ(s.last_cell, c.last_cell) << c.cell_width << " " << c.chars_per_line << " strip " << c.k;
    EXPECT_EQ(s.offset, c.offset) << c.cell_width << " " << c.chars_per_line << " strip " << c.k;
    EXPECT_EQ(s.length, c.length) << c.cell_width << " " << c.chars_per_line << " strip " << c.k;
  }
}

}  // namespace
}  // namespace krw::wallchart
