/*
 * Turns the page settings and a grid size into the figures the printing options screen shows:
 * boxes per page, pages and inches each way, and the page counts rounded up to whole pages.
 */
#include "krw/wallchart/layout/printed_size.h"

#include <cmath>

namespace krw::wallchart {

PrintedSize printed_size(const PageSettings& settings, int max_row, int max_col) {
  PrintedSize size;
  size.rows_per_page = static_cast<float>(settings.wall_usable_lines) / 6.0F;
  size.columns_per_page = settings.wall_cell_width == 0 ? 0.0F
                                                        : static_cast<float>(settings.wall_chars_per_line) /
                                                              static_cast<float>(settings.wall_cell_width);
  // With the default settings rows_per_page is 66 / 6 = 11, so max_row 20 gives (20 + 2) / 11 = 2
  // vertical pages and 11 * 2 = 22 inches.
  size.vertical_pages =
      size.rows_per_page == 0.0F ? 0.0F : static_cast<float>(max_row + 2) / size.rows_per_page;
  size.vertical_inches = static_cast<float>(settings.wall_page_length) * size.vertical_pages;
  size.horizontal_pages =
      size.columns_per_page == 0.0F ? 0.0F : static_cast<float>(max_col + 2) / size.columns_per_page;
  size.horizontal_inches = static_cast<float>(settings.wall_line_width) * size.horizontal_pages;
  size.vertical_pages_rounded_up = std::ceil(size.vertical_pages);
  size.horizontal_pages_rounded_up = std::ceil(size.horizontal_pages);
  size.total_pages = size.vertical_pages_rounded_up * size.horizontal_pages_rounded_up;
  return size;
}

}  // namespace krw::wallchart
