/*
 * Helpers that build charts by hand and turn charts and line files into text, so tests can write
 * expected layouts as strings. chart_of places boxes and recounts the chart, grid_text prints
 * positions cell by cell, text_lines joins expected lines, and line_text turns connector bytes
 * into letters.
 */
#include "tests/wallchart/grid_text.h"

#include <map>
#include <utility>
#include <vector>

#include "krw/wallchart/layout/line_file.h"

namespace krw::wallchart::testing {

ChartModel chart_of(int records, const std::vector<Box>& boxes) {
  ChartModel chart(records);
  for (const Box& b : boxes) {
    // The chart vectors are indexed by the record number itself.
    chart.chart_row[static_cast<std::size_t>(b.record)] = b.row;
    chart.chart_col[static_cast<std::size_t>(b.record)] = b.col;
  }
  // Called after every box is placed, so the maxima cover all of them.
  recount(chart);
  return chart;
}

std::string grid_text(const ChartModel& chart) {
  std::map<std::pair<int, int>, std::string> cells;
  for (int n = 1; n <= chart.record_count(); ++n) {
    if (!chart.on_chart(n)) continue;
    std::string& cell = cells[{chart.row(n), chart.col(n)}];
    // Records go in ascending order, so a shared cell reads "3/8", smallest first.
    cell += (cell.empty() ? "" : "/") + std::to_string(n);
  }
  std::string out;
  for (int r = 1; r <= chart.max_row; ++r) {
    for (int c = 1; c <= chart.max_col; ++c) {
      const auto it = cells.find({r, c});
      const std::string cell = it == cells.end() ? "." : it->second;
      // Right-aligned to three: "8" becomes "  8" and "10" becomes " 10"; a cell of three or more
      // characters, such as "8/9", gets one space so it stays apart from its neighbour.
      out += std::string(cell.size() < 3 ? 3 - cell.size() : 1, ' ') + cell;
    }
    out += '\n';
  }
  return out;
}

std::string text_lines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) {
    out += line;
    out += '\n';
  }
  return out;
}

std::string line_text(std::string_view bytes, int cols) {
  const std::map<char, char> letters = {{lines::vertical, '|'},        {lines::down_right, '+'},
                                        {lines::down_horizontal, 'T'}, {lines::down_left, '7'},
                                        {lines::horizontal, '-'},      {lines::up_right, 'L'},
                                        {lines::up_left, 'J'},         {' ', '.'}};
  std::string out;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto it = letters.find(bytes[at]);
    // Bytes with no letter show as '?'.
    out += it == letters.end() ? '?' : it->second;
    // A line end after every cols bytes; a trailing partial row gets none.
    if ((at + 1) % static_cast<std::size_t>(cols) == 0) out += '\n';
  }
  return out;
}

}  // namespace krw::wallchart::testing
