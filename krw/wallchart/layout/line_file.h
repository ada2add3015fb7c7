#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "krw/wallchart/layout/chart_model.h"
#include "krw/wallchart/layout/family_links.h"
#include "krw/wallchart/layout/layout_options.h"

namespace krw::wallchart {

// Code page 437 characters of the line file.
namespace lines {
inline constexpr char vertical = '\xB3';         // │
inline constexpr char down_right = '\xC3';       // ├
inline constexpr char down_horizontal = '\xC2';  // ┬
inline constexpr char down_left = '\xBF';        // ┐
inline constexpr char horizontal = '\xC4';       // ─
inline constexpr char up_right = '\xC0';         // └
inline constexpr char up_left = '\xD9';          // ┘
}  // namespace lines

// The line file of a chart (krwlines.txt): max_row rows of max_col bytes, no line ends, each byte the
// connector drawn below the box of its cell and through the empty cells under it, or a blank. The lines
// are kept as the strokes that draw them, so a large grid costs memory for its strokes only, and its
// bytes are made a row at a time. A stroke outside the grid (a chart loaded from a file can hold any
// numbers) is left out.
class LineFile {
 public:
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  // The length of the file in bytes.
  std::int64_t size() const { return static_cast<std::int64_t>(rows_) * cols_; }
  // Hands the rows to `sink` from the first, cols() bytes each; stops when the sink returns false.
  void write_rows(const std::function<bool(std::string_view)>& sink) const;
  // The whole file.
  std::string bytes() const;

 private:
  friend LineFile draw_lines(const ChartModel& chart, const FamilyLinks& links, ChartType type);
  struct Stroke {
    int at;  // the row of a horizontal stroke, the column of a vertical one
    int from;
    int to;
    char ch;
    std::uint32_t order;
  };
  void across(int row, int from, int to, char ch);
  void down(int col, int from, int to, char ch);
  void fill(int row, int from, int to);

  int rows_ = 1;
  int cols_ = 1;
  std::uint32_t order_ = 0;
  std::vector<Stroke> across_;  // written over what is there
  std::vector<Stroke> down_;
  std::vector<Stroke> fills_;  // ─ written over blanks only
};

// Draws the lines of the chart: the descendant form for All People and Descendants, the ancestor form
// for Ancestors. Every child of a couple and every other record of each child's marriage chain that is
// on the chart gets its line, however many there are.
LineFile draw_lines(const ChartModel& chart, const FamilyLinks& links, ChartType type);

}  // namespace krw::wallchart
