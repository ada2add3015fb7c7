/*
 * Records a chart's connecting lines as clipped horizontal and vertical strokes and renders them
 * row by row as fixed-width text. across and down give each call the next order number, and
 * write_rows lays the fills first, then paints every stroke touching a row in call order, so a
 * later call covers an earlier one where they cross. draw_lines derives the strokes from a
 * laid-out chart: for Ancestors a corner-and-bar line under each couple plus a tee above each
 * record whose father is charted, for the other types a bar from each couple to its children with
 * vertical drops down to their boxes.
 */
#include "krw/wallchart/layout/line_file.h"

#include <algorithm>

namespace krw::wallchart {

void LineFile::across(int row, int from, int to, char ch) {
  from = std::max(from, 1);
  to = std::min(to, cols_);
  if (row >= 1 && row <= rows_ && from <= to) across_.push_back({row, from, to, ch, order_});
  // The order advances even for a stroke clipped away, so numbers follow the calls, not the kept
  // strokes.
  ++order_;
}

void LineFile::down(int col, int from, int to, char ch) {
  from = std::max(from, 1);
  to = std::min(to, rows_);
  if (col >= 1 && col <= cols_ && from <= to) down_.push_back({col, from, to, ch, order_});
  ++order_;
}

void LineFile::fill(int row, int from, int to) {
  from = std::max(from, 1);
  to = std::min(to, cols_);
  // Fills take no order: write_rows lays them before any stroke, so every stroke covers them.
  if (row >= 1 && row <= rows_ && from <= to) fills_.push_back({row, from, to, lines::horizontal, 0});
}

// A cell ends as the last character written over it, or ─ when it was only filled, or a blank: a fill
// never covers a character, and every character written covers what is there.
void LineFile::write_rows(const std::function<bool(std::string_view)>& sink) const {
  auto by_row = [](const Stroke& a, const Stroke& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  };
  std::vector<Stroke> across = across_;
  std::vector<Stroke> fills = fills_;
  std::vector<Stroke> down = down_;
  std::sort(across.begin(), across.end(), by_row);
  std::sort(fills.begin(), fills.end(), by_row);
  // Sorted by first row, so each vertical stroke joins the active set exactly when the row reaches
  // it.
  std::sort(down.begin(), down.end(), [](const Stroke& a, const Stroke& b) { return a.from < b.from; });
  // The strokes of one row, as (order, first column, last column, character).
  struct Put {
    std::uint32_t order;
    int from;
    int to;
    char ch;
  };
  std::vector<Stroke> active;
  std::vector<Put> puts;
  std::string line;
  std::size_t next_across = 0, next_fill = 0, next_down = 0;
  for (int r = 1; r <= rows_; ++r) {
    line.assign(static_cast<std::size_t>(cols_), ' ');
    for (; next_fill < fills.size() && fills[next_fill].at == r; ++next_fill) {
      const Stroke& f = fills[next_fill];
      std::fill(line.begin() + (f.from - 1), line.begin() + f.to, lines::horizontal);
    }
    // A vertical stroke adds one cell, in its own column, to each row from its first to its last,
    // then drops out.
    std::erase_if(active, [r](const Stroke& s) { return s.to < r; });
    for (; next_down < down.size() && down[next_down].from == r; ++next_down)
      active.push_back(down[next_down]);
    puts.clear();
    for (; next_across < across.size() && across[next_across].at == r; ++next_across) {
      const Stroke& s = across[next_across];
      puts.push_back({s.order, s.from, s.to, s.ch});
    }
    for (const Stroke& s : active) puts.push_back({s.order, s.at, s.at, s.ch});
    // Call order decides each cell: an across stroke of order 3 crossed by a down stroke of order
    // 5 leaves the down stroke's character.
    std::sort(puts.begin(), puts.end(), [](const Put& a, const Put& b) { return a.order < b.order; });
    for (const Put& p : puts) std::fill(line.begin() + (p.from - 1), line.begin() + p.to, p.ch);
    // A sink that returns false stops the output after this row.
    if (!sink(line)) return;
  }
}

std::string LineFile::bytes() const {
  std::string out;
  out.reserve(static_cast<std::size_t>(size()));
  write_rows([&](std::string_view row) {
    out.append(row);
    return true;
  });
  return out;
}

LineFile draw_lines(const ChartModel& chart, const FamilyLinks& links, ChartType type) {
  LineFile file;
  file.rows_ = std::max(chart.max_row, 1);
  file.cols_ = std::max(chart.max_col, 1);
  const int n = std::min(links.record_count(), chart.record_count());
  for (int a = 1; a <= n; ++a) {
    const int s = links.spouse(a);
    // Each couple is drawn once, from the record in the left column; a record whose spouse stands
    // at or left of its column is skipped.
    if (!chart.on_chart(a) || s == 0 || chart.col(a) >= chart.col(s)) continue;
    const int r = chart.row(a);
    const int c = chart.col(a);
    if (type == ChartType::ancestors) {
      file.across(r, c, c, lines::up_right);
      file.across(r, c + 1, chart.col(s) - 1, lines::horizontal);
      file.across(r, chart.col(s), chart.col(s), lines::up_left);
      continue;
    }
    std::vector<int> drops;
    int steps = 0;
    for (int child = links.first_child(a); child != 0 && ++steps <= n; child = links.next_sibling(child)) {
      if (chart.on_chart(child)) drops.push_back(child);
      int chain = 0;
      // The other marriages of each child, found through its main record, also get drops from this
      // couple's line.
      for (int m = links.main_record(child); m != 0 && ++chain <= n; m = links.other_marriage(m)) {
        if (m != child && chart.on_chart(m)) drops.push_back(m);
      }
    }
    int widest = 0;
    for (int h : drops) widest = std::max(widest, chart.col(h));
    for (int h : drops) {
      const int hc = chart.col(h);
      // A drop in the couple's own column is a plain vertical when alone; with others it becomes a
      // corner, the bar is filled right to the widest drop, and the other drops cover it with
      // tees, the rightmost with a corner.
      if (hc == c) {
        if (drops.size() == 1) {
          file.across(r, c, c, lines::vertical);
        } else {
          file.across(r, c, c, lines::down_right);
          file.fill(r, c + 1, widest);
        }
      } else {
        file.across(r, hc, hc, hc == widest ? lines::down_left : lines::down_horizontal);
      }
      // The vertical runs from the row below the couple to the row above the child's box, so a
      // child in the next row needs none.
      if (chart.row(h) - 1 >= r + 1) file.down(hc, r + 1, chart.row(h) - 1, lines::vertical);
    }
  }
  if (type == ChartType::ancestors) {
    for (int a = 1; a <= n; ++a) {
      if (chart.on_chart(a) && chart.on_chart(links.father(a))) {
        // The row above the record takes the mark; for a record in row 1 that is row 0, which
        // across clips away.
        file.across(chart.row(a) - 1, chart.col(a), chart.col(a), lines::down_horizontal);
      }
    }
  }
  return file;
}

}  // namespace krw::wallchart
