#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "krw/wallchart/layout/chart_model.h"

namespace krw::wallchart::testing {

// A box of a chart set up by hand: the record and its row and column.
struct Box {
  int record;
  int row;
  int col;
};

// A chart of `records` records with the boxes placed, its maximum row and column counted.
ChartModel chart_of(int records, const std::vector<Box>& boxes);

// A chart as text: a line per row, a cell of three characters per column holding the record number
// right-aligned ("." for an empty cell, "a/b" when two records share it).
std::string grid_text(const ChartModel& chart);

// Lines joined with line ends, for writing expected grids in tests.
std::string text_lines(std::initializer_list<std::string_view> lines);

// A line file as text, a line per row, with the connectors drawn as letters: | for │, + for ├, T for ┬,
// 7 for ┐, - for ─, L for └, J for ┘ and . for a blank.
std::string line_text(std::string_view bytes, int cols);

}  // namespace krw::wallchart::testing
