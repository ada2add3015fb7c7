#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "krw/print/printer_settings.h"
#include "krw/wallchart/connector_grid.h"
#include "krw/wallchart/person_box.h"
#include "krw/wallchart/strip_geometry.h"

namespace krw::wallchart {

// The settings of the wall chart printing options that the printed lines depend on.
struct StripOptions {
  BoxOptions box;
  int chars_per_line = 80;
  bool dot_blank = true;
};

StripOptions strip_options(const print::PrinterSettings& settings);

// The printed wall chart as one wide drawing cut into strips: a header band of six lines with the column
// numbers and the print stamps, then for every chart row a band of five box lines and a line of
// connectors, then a footer band of five lines; the margins on both sides show the row numbers. Only the
// cells that a strip touches are drawn, and every line comes without its trailing blanks. The cell width
// must be at least 11.
class StripLines {
 public:
  // `print_date` and `print_time` are the 7-character stamps of the header ("07Mar94", " 1:45PM").
  StripLines(const PrintedChart& printed, const StripOptions& options, const ConnectorGrid& connectors,
             std::string print_date, std::string print_time);

  const StripGeometry& geometry() const { return geometry_; }
  std::int64_t strip_count() const { return geometry_.strip_count(); }
  int max_row() const { return max_row_; }
  // 6 + 6 x max_row + 5.
  std::int64_t lines_per_strip() const { return 6 * static_cast<std::int64_t>(max_row_) + 11; }

  // The six lines of the header band of strip k.
  std::vector<std::string> header_band(std::int64_t k) const;
  // The five box lines of chart row r in strip k and the connector line below them.
  std::vector<std::string> row_band(std::int64_t k, int r) const;
  // The footer band of strip k: its lines A, B, C, B and D.
  std::vector<std::string> footer_band(std::int64_t k) const;

 private:
  // The record that stands in cell (r, col): of several, the one with the highest number; 0 for none.
  int record_at(int r, int col) const;
  // The `count` lines of strip k made of the cells it touches, each cell adding its part to every line.
  using CellLines = std::function<void(int cell, std::vector<std::string>& lines)>;
  std::vector<std::string> band(std::int64_t k, int count, const CellLines& cell_lines) const;

  PrintedChart printed_;
  StripOptions options_;
  const ConnectorGrid& connectors_;
  std::string print_date_;
  std::string print_time_;
  StripGeometry geometry_;
  int max_row_;
  int max_col_;
  // The records on the chart by row, column and falling record number; row r's are
  // by_row_[row_start_[r - 1]] up to by_row_[row_start_[r]].
  std::vector<int> by_row_;
  std::vector<std::size_t> row_start_;
};

}  // namespace krw::wallchart
