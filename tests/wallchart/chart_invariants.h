#pragma once

#include <algorithm>
#include <string>

#include "krw/wallchart/layout/chart_model.h"

namespace krw::wallchart::testing {

// What every laid-out chart keeps, whatever the database: each placed record has a cell inside the grid,
// and the grid is exactly as large as its lowest and rightmost records. Empty when it holds, else what
// does not.
inline std::string chart_faults(const ChartModel& chart) {
  int rows = 1;
  int cols = 1;
  for (int n = 1; n <= chart.record_count(); ++n) {
    if (!chart.on_chart(n)) {
      if (chart.col(n) != 0) return "record " + std::to_string(n) + " has a column but no row";
      continue;
    }
    if (chart.row(n) < 1 || chart.col(n) < 1 || chart.row(n) > chart.max_row ||
        chart.col(n) > chart.max_col) {
      return "record " + std::to_string(n) + " stands outside the grid";
    }
    rows = std::max(rows, chart.row(n));
    cols = std::max(cols, chart.col(n));
  }
  if (rows != chart.max_row || cols != chart.max_col) return "the grid size is not that of its records";
  return {};
}

}  // namespace krw::wallchart::testing
