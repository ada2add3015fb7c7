#pragma once

#include <cstdint>
#include <string>

namespace krw::wallchart {

// How the printed wall chart is cut into strips. Every printed line of the chart is one wide line made of
// max_col + 2 cells of cell_width characters each: the left margin (cell 0), the chart columns 1 to
// max_col and the right margin (cell max_col + 1). Strip k (from 1) is characters (k - 1) x chars_per_line
// to k x chars_per_line - 1 (from 0) of every such line; a cell may be split between two strips.
struct StripGeometry {
  int cell_width = 11;
  int chars_per_line = 80;
  int max_col = 1;

  // The cells of strip k and where the strip lies in the text of those cells.
  struct Span {
    int first_cell = 0;
    int last_cell = -1;
    // The strip's first character in the text of cells first_cell to last_cell, and its length.
    std::int64_t offset = 0;
    std::int64_t length = 0;
  };

  bool valid() const { return cell_width > 0 && chars_per_line > 0 && max_col >= 0; }
  std::int64_t line_length() const { return (static_cast<std::int64_t>(max_col) + 2) * cell_width; }
  // Counted in whole characters, so that the last strip is never one of blank pages; 0 when the cell
  // width or the line length is not above 0.
  std::int64_t strip_count() const;
  // Strip k of 1 .. strip_count().
  Span span(std::int64_t k) const;
};

// The strip's part of `cells` (the text of the span's cells, one after the other), without trailing
// blanks.
std::string cut_to_strip(const std::string& cells, const StripGeometry::Span& span);

}  // namespace krw::wallchart
