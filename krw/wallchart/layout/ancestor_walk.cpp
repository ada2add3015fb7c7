#include "krw/wallchart/layout/ancestor_walk.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

namespace krw::wallchart {
namespace {

using Cell = std::pair<int, int>;  // (column, record)

class AncestorWalk {
 public:
  AncestorWalk(const FamilyLinks& links, int tree_start, const LayoutOptions& options)
      : db_(links),
        n_(links.record_count()),
        start_(tree_start),
        collapses_(options.wall_collapses),
        sp_(column_step(options)),
        steps_left_(walk_step_limit(links.record_count())),
        level_(at(n_) + 1, kNowhere),
        col_(at(n_) + 1, 0),
        on_stack_(at(n_) + 1, false) {}

  ChartModel run() {
    ChartModel chart(n_);
    if (!db_.valid(start_)) return chart;
    place(start_, 1, 1);
    walk(start_);
    if (collapses_) add_collapses();
    centre_children();
    for (int x = 1; x <= n_; ++x) {
      chart.chart_row[at(x)] = row(x);
      chart.chart_col[at(x)] = col(x);
    }
    recount(chart);
    return chart;
  }

 private:
  static std::size_t at(int n) { return static_cast<std::size_t>(n); }
  static constexpr int kNowhere = std::numeric_limits<int>::min();
  bool placed(int x) const { return x != 0 && level_[at(x)] != kNowhere; }
  // Rows are kept as levels: a row insertion at the top, the only one this layout makes, moves every
  // record down by adding one to the rows of all levels.
  int row(int x) const { return placed(x) ? level_[at(x)] + shift_ : 0; }
  // Columns likewise are kept less an offset that a shift of the whole chart to the right adds to.
  int col(int x) const { return placed(x) ? col_[at(x)] + col_shift_ : 0; }
  bool unmarked(int x) const { return !db_.ends_tree(x); }

  // Records by row, each row's by column. Level l is lines_[l - first_level_].
  std::vector<Cell>& line(int r) {
    const int level = r - shift_;
    if (lines_.empty()) first_level_ = level;
    while (level < first_level_) {
      lines_.emplace_front();
      --first_level_;
    }
    while (level >= first_level_ + static_cast<int>(lines_.size())) lines_.emplace_back();
    return lines_[at(level - first_level_)];
  }
  int first_row() const { return first_level_ + shift_; }
  int last_row() const { return first_level_ + static_cast<int>(lines_.size()) - 1 + shift_; }

  static void take_out(std::vector<Cell>& cells, Cell c) {
    auto it = std::lower_bound(cells.begin(), cells.end(), c);
    if (it != cells.end() && *it == c) cells.erase(it);
  }
  static void put_in(std::vector<Cell>& cells, Cell c) {
    cells.insert(std::lower_bound(cells.begin(), cells.end(), c), c);
  }

  void place(int x, int r, int c) {
    // A pedigree that loops can move a child up into row 1 before its mother is placed above it; the
    // chart then moves down, as for any row inserted at the top.
    if (r < 1) {
      shift_ += 1 - r;
      r = 1;
    }
    if (placed(x)) take_out(line(row(x)), {col_[at(x)], x});
    level_[at(x)] = r - shift_;
    col_[at(x)] = c - col_shift_;
    put_in(line(r), {col_[at(x)], x});
    if (collapses_ && db_.collapse_link(x) != 0 && unmarked(x) && !placed(db_.collapse_partner(x))) {
      collapse_candidates_.push(x);
    }
  }

  int max_col_in_row(int r) {
    if (lines_.empty() || r < first_row() || r > last_row()) return 0;
    const std::vector<Cell>& cells = line(r);
    return cells.empty() ? 0 : cells.back().first + col_shift_;
  }

  // Room left of p's column in the row above for p's father: the records from p's row down, from its
  // column right, move right far enough.
  void make_room(int r, int c) {
    const int above = max_col_in_row(r - 1);
    const int limit = above == 0 ? 1 : above + sp_;
    if (c - 1 > limit) return;
    const int shift = limit + 1 - c;
    if (shift == 0) return;
    if (c <= 1 && r <= first_row()) {
      col_shift_ += shift;  // every record moves
      return;
    }
    for (int k = std::max(r, first_row()); k <= last_row(); ++k) {
      std::vector<Cell>& cells = line(k);
      for (auto it = std::lower_bound(cells.begin(), cells.end(), Cell{c - col_shift_, 0}); it != cells.end();
           ++it) {
        it->first += shift;
        col_[at(it->second)] = it->first;
      }
    }
  }

  // Continues the walk from q; a pedigree that leads back to a record on the walk's own path would do so
  // for ever, and that step is left out.
  void call(int q) {
    if (cut_ || on_stack_[at(q)]) return;
    if (--steps_left_ < 0) {
      cut_ = true;
      for (const auto& f : stack_) on_stack_[at(f.first)] = false;
      stack_.clear();
      return;
    }
    on_stack_[at(q)] = true;
    stack_.push_back({q, 0});
  }

  void walk(int root) {
    call(root);
    while (!stack_.empty()) {
      const auto [p, stage] = stack_.back();
      const int f = db_.father(p);
      if (stage == 0 && unmarked(p) && f != 0) {
        stack_.back().second = 1;
        if (row(p) == 1) ++shift_;
        make_room(row(p), col(p));
        place(f, row(p) - 1, col(p) - 1);
        call(f);
      } else if (stage == 1 && db_.spouse(f) != 0) {
        stack_.back().second = 2;
        const int mother = db_.spouse(f);
        place(mother, row(p) - 1, col(p) + 1);
        call(mother);
      } else {
        on_stack_[at(p)] = false;
        stack_.pop_back();
      }
    }
  }

  void add_collapses() {
    while (!cut_ && !collapse_candidates_.empty()) {
      const int c = collapse_candidates_.top();
      const int other = db_.collapse_partner(c);
      if (placed(other)) {
        collapse_candidates_.pop();
        continue;
      }
      int at_col = col(c);
      for (int k = first_row(); k <= row(c); ++k) at_col = std::max(at_col, max_col_in_row(k));
      place(other, row(c), at_col + sp_);
      walk(other);
    }
  }

  // Each child moves to the middle of its parents' columns, but no nearer than the column step to the
  // next record right of it in its row; row by row from the top, records of a row in record order.
  void centre_children() {
    if (lines_.empty()) return;
    const int last = last_row();
    std::vector<int> members;
    for (int a = std::max(2, first_row()); a <= last; ++a) {
      members.clear();
      for (const Cell& c : line(a)) members.push_back(c.second);
      std::sort(members.begin(), members.end());
      for (int b : members) {
        const int f = db_.father(b);
        if (f == 0 || col(f) == 0) continue;
        std::vector<Cell>& cells = line(a);
        int t = (col(f) + col(db_.spouse(f)) + 1) / 2;
        if (t > col(b)) {
          auto next = std::upper_bound(cells.begin(), cells.end(), Cell{col_[at(b)], n_ + 1});
          if (next != cells.end() && next->first + col_shift_ < t + sp_) t = next->first + col_shift_ - sp_;
        }
        // Only a looping pedigree can crowd a child into column 1 this way; it stays in the grid.
        t = std::max(t, 1);
        take_out(cells, {col_[at(b)], b});
        col_[at(b)] = t - col_shift_;
        put_in(cells, {col_[at(b)], b});
      }
    }
  }

  const FamilyLinks& db_;
  const int n_;
  const int start_;
  const bool collapses_;
  const int sp_;
  long steps_left_;
  bool cut_ = false;

  std::vector<int> level_;
  std::vector<int> col_;
  int shift_ = 0;
  int col_shift_ = 0;
  std::deque<std::vector<Cell>> lines_;
  int first_level_ = 0;

  std::vector<std::pair<int, int>> stack_;  // (record, stage)
  std::vector<bool> on_stack_;
  std::priority_queue<int, std::vector<int>, std::greater<>> collapse_candidates_;
};

}  // namespace

ChartModel ancestor_walk(const FamilyLinks& links, int tree_start, const LayoutOptions& options) {
  return AncestorWalk(links, tree_start, options).run();
}

}  // namespace krw::wallchart
