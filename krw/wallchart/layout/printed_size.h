#pragma once

namespace krw::wallchart {

// The settings of the printing options screen that the printed size depends on.
struct PageSettings {
  int wall_usable_lines = 66;
  int wall_chars_per_line = 80;
  int wall_cell_width = 11;
  int wall_page_length = 11;
  int wall_line_width = 8;
};

// The printed size of a chart as the printing options screen shows it, in single precision: every box
// takes six lines and wall_cell_width characters, and the grid two rows and two columns more for the
// bands and margins. The page counts rounded up are whole numbers; the page printer prints as many strips
// as the horizontal pages rounded up.
struct PrintedSize {
  float rows_per_page = 0;
  float columns_per_page = 0;
  float vertical_pages = 0;
  float vertical_inches = 0;
  float horizontal_pages = 0;
  float horizontal_inches = 0;
  float vertical_pages_rounded_up = 0;
  float horizontal_pages_rounded_up = 0;
  float total_pages = 0;
};

// A usable-lines, characters-per-line or cell-width value of 0 gives 0 pages, never a division by zero.
PrintedSize printed_size(const PageSettings& settings, int max_row, int max_col);

}  // namespace krw::wallchart
