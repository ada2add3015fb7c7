/*
 * Draws the chart map on a full-screen window of its own: each record whose position falls in the
 * top-left 24 by 80 cells is written as a mark at that row and column. The prompt line shows the
 * chart's largest row and column.
 */
#include "krw/wallchart/chart_map.h"

#include "common/number_text.h"

namespace krw::wallchart {
namespace {

constexpr char kMark = '\xFE';  // ■
constexpr int kMapRows = 24;
constexpr int kMapCols = 80;

}  // namespace

void open_map_window(ui::ScreenKit& kit) {
  const ui::ColourSet& c = kit.colours();
  kit.open_window(1, 1, 25, 80, ui::Frame::none, c.page_fg, c.page_bg, false);
}

void draw_chart_map(ui::ScreenKit& kit, const ChartModel& chart) {
  const ui::ColourSet& c = kit.colours();
  kit.set_colour(c.page_fg, c.page_bg);
  for (int n = 1; n <= chart.record_count(); ++n) {
    const int row = chart.row(n);
    const int col = chart.col(n);
    // A record off the chart has row 0 and fails the row test; records below row 24 or right of
    // column 80 are left out.
    if (row >= 1 && row <= kMapRows && col >= 1 && col <= kMapCols) kit.write_at(row, col, {&kMark, 1});
  }
}

void show_grid_size(ui::ScreenKit& kit, const ChartModel& chart) {
  kit.show_prompt(" Maximum row = " + common::right_aligned(chart.max_row, 4) +
                  "   Maximum column = " + common::right_aligned(chart.max_col, 4));
}

}  // namespace krw::wallchart
