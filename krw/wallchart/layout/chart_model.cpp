/*
 * Recomputes the grid size from every record's position, each starting from 1, so a chart with no
 * records is 1 by 1.
 */
#include "krw/wallchart/layout/chart_model.h"

#include <algorithm>

namespace krw::wallchart {

void recount(ChartModel& chart) {
  chart.max_row = 1;
  chart.max_col = 1;
  for (std::size_t n = 1; n < chart.chart_row.size(); ++n) {
    chart.max_row = std::max(chart.max_row, chart.chart_row[n]);
    chart.max_col = std::max(chart.max_col, chart.chart_col[n]);
  }
}

}  // namespace krw::wallchart
