#pragma once

#include <vector>

namespace krw::wallchart {

// The wall chart's grid position of every record: rows count down from 1 at the top, columns right from
// 1 at the left; row 0 means the record is not on the chart. Positions are ints: a large chart can pass
// what the chart file's 16-bit fields hold (see chart_file.h).
struct ChartModel {
  // Index = record number 1..N; element 0 is unused and stays 0.
  std::vector<int> chart_row;
  std::vector<int> chart_col;
  // The largest row and column in use, each 1 when the chart is empty.
  int max_row = 1;
  int max_col = 1;

  explicit ChartModel(int record_count = 0)
      : chart_row(static_cast<std::size_t>(record_count) + 1, 0),
        chart_col(static_cast<std::size_t>(record_count) + 1, 0) {}

  int record_count() const { return static_cast<int>(chart_row.size()) - 1; }
  bool on_chart(int n) const {
    return n >= 1 && n <= record_count() && chart_row[static_cast<std::size_t>(n)] != 0;
  }
  int row(int n) const { return n >= 1 && n <= record_count() ? chart_row[static_cast<std::size_t>(n)] : 0; }
  int col(int n) const { return n >= 1 && n <= record_count() ? chart_col[static_cast<std::size_t>(n)] : 0; }

  bool operator==(const ChartModel&) const = default;
};

// Sets max_row and max_col to the largest row and column of any record, each at least 1: the grid size of
// a chart that was loaded or laid out.
void recount(ChartModel& chart);

}  // namespace krw::wallchart
