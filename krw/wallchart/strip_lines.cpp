/*
 * Builds the printed text of one strip of the wall chart: a header band, one band per chart row
 * and a footer band. Each band method appends the full text of every cell the strip touches, line
 * by line, and band() then cuts that text down to the strip. So each strip is worked out on its
 * own from the same layout. The constructor indexes the records by cell once, and record_at looks
 * them up for each row band. Margins carry row numbers, and the header and footer carry column
 * numbers and the print stamp.
 */
#include "krw/wallchart/strip_lines.h"

#include <algorithm>
#include <utility>

#include "krw/ui/screen_kit.h"
#include "krw/wallchart/box_glyphs.h"
#include "krw/wallchart/layout/line_file.h"

namespace krw::wallchart {
namespace {

std::string run(int n, char c) { return std::string(static_cast<std::size_t>(std::max(n, 0)), c); }
std::string blanks(int n) { return run(n, ' '); }
std::string rule(int n) { return run(n, glyph::horizontal); }

// A 7-character stamp of the header, whatever the text it was given.
std::string stamp(std::string text) {
  // Pads with blanks or cuts, so the stamp fills exactly the seven characters the header margin
  // leaves for it.
  text.resize(7, ' ');
  return text;
}

// A line coming down from the box above continues through an empty cell below these characters.
bool goes_down(char c) {
  return c == lines::vertical || c == lines::down_horizontal || c == lines::down_left ||
         c == lines::down_right;
}

}  // namespace

StripOptions strip_options(const print::PrinterSettings& settings) {
  return {box_options(settings), settings.wall_chars_per_line, settings.wall_dot_blank != 0};
}

StripLines::StripLines(const PrintedChart& printed, const StripOptions& options,
                       const ConnectorGrid& connectors, std::string print_date, std::string print_time)
    : printed_(printed),
      options_(options),
      connectors_(connectors),
      print_date_(stamp(std::move(print_date))),
      print_time_(stamp(std::move(print_time))),
      geometry_{options.box.cell_width, options.chars_per_line, std::max(printed.chart.max_col, 1)},
      max_row_(std::max(printed.chart.max_row, 1)),
      max_col_(geometry_.max_col) {
  const ChartModel& chart = printed.chart;
  for (int n = 1; n <= chart.record_count(); ++n) {
    const int r = chart.row(n);
    const int c = chart.col(n);
    // A chart loaded from a file may place records outside its grid; they have no cell to print in.
    if (r >= 1 && r <= max_row_ && c >= 1 && c <= max_col_) by_row_.push_back(n);
  }
  // Sorted by row, then column. Records sharing a cell put the highest number first, and record_at
  // returns that one.
  std::sort(by_row_.begin(), by_row_.end(), [&chart](int a, int b) {
    if (chart.row(a) != chart.row(b)) return chart.row(a) < chart.row(b);
    if (chart.col(a) != chart.col(b)) return chart.col(a) < chart.col(b);
    return a > b;
  });
  // row_start_[r] is the index just past row r, so row r occupies by_row_[row_start_[r-1],
  // row_start_[r]) and row_start_[0] stays 0. For example, rows of 3 and 2 records give 0, 3, 5.
  row_start_.assign(static_cast<std::size_t>(max_row_) + 1, 0);
  std::size_t at = 0;
  for (int r = 1; r <= max_row_; ++r) {
    while (at < by_row_.size() && chart.row(by_row_[at]) == r) ++at;
    row_start_[static_cast<std::size_t>(r)] = at;
  }
}

int StripLines::record_at(int r, int col) const {
  const auto first =
      by_row_.begin() + static_cast<std::ptrdiff_t>(row_start_[static_cast<std::size_t>(r - 1)]);
  const auto last = by_row_.begin() + static_cast<std::ptrdiff_t>(row_start_[static_cast<std::size_t>(r)]);
  const ChartModel& chart = printed_.chart;
  // Binary search by column within the row's slice, which the sort keeps in column order; r must
  // be 1 to max_row_. A result of 0 means an empty cell.
  const auto found = std::lower_bound(first, last, col, [&chart](int n, int c) { return chart.col(n) < c; });
  return found != last && chart.col(*found) == col ? *found : 0;
}

std::vector<std::string> StripLines::band(std::int64_t k, int count, const CellLines& cell_lines) const {
  const StripGeometry::Span span = geometry_.span(k);
  // One text per printed line. Every cell of the span adds its whole width, starting at
  // first_cell, which is why the span's offset counts from that cell's start.
  std::vector<std::string> cells(static_cast<std::size_t>(count));
  for (int cell = span.first_cell; cell <= span.last_cell; ++cell) cell_lines(cell, cells);
  std::vector<std::string> out;
  out.reserve(cells.size());
  for (const std::string& text : cells) out.push_back(cut_to_strip(text, span));
  return out;
}

std::vector<std::string> StripLines::header_band(std::int64_t k) const {
  const int cw = options_.box.cell_width;
  return band(k, 6, [&](int cell, std::vector<std::string>& l) {
    const std::string v(1, glyph::vertical);
    if (cell == 0) {
      // The margin is a box of cw − 2 characters plus 2 rule characters towards the chart. Its
      // inside of cw − 4 holds the 7-character texts, so with a cell of 11, "Printed" fills it and
      // blanks(cw - 11) adds nothing.
      l[0] += glyph::top_left + rule(cw - 4) + glyph::tee_down + rule(2);
      l[1] += v + "Printed" + blanks(cw - 11) + v + blanks(2);
      l[2] += v + print_date_ + blanks(cw - 11) + v + blanks(2);
      l[3] += v + print_time_ + blanks(cw - 11) + v + blanks(2);
      l[4] += glyph::tee_right + rule(cw - 4) + glyph::cross + rule(2);
      l[5] += v + blanks(cw - 4) + v + blanks(2);
    } else if (cell == max_col_ + 1) {
      l[0] += rule(2) + glyph::tee_down + rule(cw - 4) + glyph::top_right;
      const std::string side = blanks(2) + v + blanks(cw - 4) + v;
      l[1] += side;
      l[2] += side;
      l[3] += side;
      l[4] += rule(2) + glyph::cross + rule(cw - 4) + glyph::tee_left;
      l[5] += side;
    } else {
      // Each chart column gets a box with its number centred; its sixth line is blank.
      l[0] += glyph::tee_down + rule(cw - 2) + glyph::tee_down;
      l[1] += v + blanks(cw - 2) + v;
      l[2] += v + ui::center_text(std::to_string(cell), cw - 2) + v;
      l[3] += v + blanks(cw - 2) + v;
      l[4] += glyph::tee_up + rule(cw - 2) + glyph::tee_up;
      l[5] += blanks(cw);
    }
  });
}

std::vector<std::string> StripLines::row_band(std::int64_t k, int r) const {
  const int cw = options_.box.cell_width;
  const int half = cw / 2;
  const std::string v(1, glyph::vertical);
  // The row number in the margins: centred as in a box, without the box's first and last character.
  const std::string number =
      ui::center_text(std::to_string(r), cw - 2).substr(1, static_cast<std::size_t>(cw - 4));
  return band(k, 6, [&](int cell, std::vector<std::string>& l) {
    if (cell == 0) {
      const std::string edge = glyph::tee_right + rule(cw - 4) + glyph::tee_left + blanks(2);
      const std::string side = v + blanks(cw - 4) + v + blanks(2);
      l[0] += edge;
      l[1] += side;
      l[2] += v + number + v + blanks(2);
      l[3] += side;
      l[4] += edge;
      l[5] += side;
      return;
    }
    if (cell == max_col_ + 1) {
      const std::string edge = blanks(2) + glyph::tee_right + rule(cw - 4) + glyph::tee_left;
      const std::string side = blanks(2) + v + blanks(cw - 4) + v;
      l[0] += edge;
      l[1] += side;
      l[2] += blanks(2) + v + number + v;
      l[3] += side;
      l[4] += edge;
      l[5] += side;
      return;
    }
    // A record's box fills the first five lines. With no record, a line coming down from the
    // connector under the row above runs through the cell's middle; otherwise the cell is blank,
    // with a dot on its middle line when dot_blank is set.
    if (const int p = record_at(r, cell); p != 0) {
      const auto box = person_box(printed_, options_.box, p);
      for (std::size_t i = 0; i < box.size(); ++i) l[i] += box[i];
    } else if (r > 1 && goes_down(connectors_.at(r - 1, cell))) {
      const std::string through = blanks(half) + v + blanks(cw - half - 1);
      for (std::size_t i = 0; i < 5; ++i) l[i] += through;
    } else {
      for (std::size_t i = 0; i < 5; ++i) {
        l[i] += i == 2 && options_.dot_blank ? blanks(half) + glyph::blank_cell_dot + blanks(cw - half - 1)
                                             : blanks(cw);
      }
    }
    // The sixth line draws the connector below the cell at column half. With a cell of 11 that is
    // 5 characters, the stroke, then 5: the same place as the box's top and bottom tees.
    const int right = cw - half - 1;
    switch (connectors_.at(r, cell)) {
      case lines::vertical: l[5] += blanks(half) + glyph::vertical + blanks(right); break;
      case lines::down_horizontal: l[5] += rule(half) + glyph::tee_down + rule(right); break;
      case lines::down_left: l[5] += rule(half) + glyph::top_right + blanks(right); break;
      case lines::down_right: l[5] += blanks(half) + glyph::tee_right + rule(right); break;
      case lines::up_right: l[5] += blanks(half) + glyph::bottom_left + rule(right); break;
      case lines::up_left: l[5] += rule(half) + glyph::bottom_right + blanks(right); break;
      case lines::horizontal: l[5] += rule(cw); break;
      default: l[5] += blanks(cw); break;
    }
  });
}

std::vector<std::string> StripLines::footer_band(std::int64_t k) const {
  const int cw = options_.box.cell_width;
  // The footer mirrors the header: the margins close their boxes with bottom corners, and the
  // column numbers repeat at the foot.
  return band(k, 5, [&](int cell, std::vector<std::string>& l) {
    const std::string v(1, glyph::vertical);
    std::string a, b, c, d;
    if (cell == 0) {
      a = glyph::tee_right + rule(cw - 4) + glyph::cross + rule(2);
      b = v + blanks(cw - 4) + v + blanks(2);
      c = b;
      d = glyph::bottom_left + rule(cw - 4) + glyph::tee_up + rule(2);
    } else if (cell == max_col_ + 1) {
      a = rule(2) + glyph::cross + rule(cw - 4) + glyph::tee_left;
      b = blanks(2) + v + blanks(cw - 4) + v;
      c = b;
      d = rule(2) + glyph::tee_up + rule(cw - 4) + glyph::bottom_right;
    } else {
      a = glyph::tee_down + rule(cw - 2) + glyph::tee_down;
      b = v + blanks(cw - 2) + v;
      c = v + ui::center_text(std::to_string(cell), cw - 2) + v;
      d = glyph::tee_up + rule(cw - 2) + glyph::tee_up;
    }
    l[0] += a;
    l[1] += b;
    l[2] += c;
    l[3] += b;
    l[4] += d;
  });
}

}  // namespace krw::wallchart
