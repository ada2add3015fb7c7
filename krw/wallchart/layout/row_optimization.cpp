#include "krw/wallchart/layout/row_optimization.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace krw::wallchart {
namespace {

// The fathers whose line to a child crosses a column boundary, by boundary: a father in column a with a
// child in column b > a covers the boundaries a..b-1 (boundary x lies between columns x and x + 1). Kept
// as a segment tree of the fathers' rows, so that the lowest father above a given row whose line crosses
// a given boundary is found at once.
class CrossingLines {
 public:
  void reset(int boundaries) {
    leaves_ = 1;
    while (leaves_ < std::max(boundaries, 1)) leaves_ *= 2;
    rows_.assign(2 * static_cast<std::size_t>(leaves_), {});
  }
  void add(int lo, int hi, int row) { change(lo, hi, row, true); }
  void remove(int lo, int hi, int row) { change(lo, hi, row, false); }
  // The largest row below `limit` of the lines crossing boundary x, 0 when there is none.
  int lowest_above(int x, int limit) const {
    if (x < 1 || x > leaves_) return 0;
    int best = 0;
    for (std::size_t i = static_cast<std::size_t>(leaves_) + static_cast<std::size_t>(x) - 1; i >= 1;
         i /= 2) {
      const auto& s = rows_[i];
      auto it = s.lower_bound(limit);
      if (it != s.begin()) best = std::max(best, *std::prev(it));
    }
    return best;
  }

 private:
  void change(int lo, int hi, int row, bool add) {
    lo = std::max(lo, 1);
    hi = std::min(hi, leaves_);
    if (lo > hi) return;
    std::size_t l = static_cast<std::size_t>(leaves_) + static_cast<std::size_t>(lo) - 1;
    std::size_t h = static_cast<std::size_t>(leaves_) + static_cast<std::size_t>(hi);
    auto touch = [&](std::size_t i) {
      if (add) {
        rows_[i].insert(row);
      } else {
        rows_[i].erase(rows_[i].find(row));
      }
    };
    while (l < h) {
      if ((l & 1U) != 0) touch(l++);
      if ((h & 1U) != 0) touch(--h);
      l /= 2;
      h /= 2;
    }
  }

  int leaves_ = 1;
  std::vector<std::multiset<int>> rows_;
};

class RowOptimizer {
 public:
  RowOptimizer(ChartModel& chart, const FamilyLinks& links, int column_step)
      : chart_(chart),
        db_(links),
        n_(links.record_count()),
        sp_(column_step),
        children_of_(at(n_) + 1),
        span_(at(n_) + 1, {1, 0, 0}) {
    int widest = 1;
    for (int x = 1; x <= n_; ++x) widest = std::max(widest, col(x));
    columns_.resize(at(widest) + 1);
    crossing_.reset(widest);
    for (int x = 1; x <= n_; ++x) {
      if (!placed(x)) continue;
      columns_[at(col(x))].insert({row(x), x});
      members(row(x)).push_back(x);
      if (db_.father(x) != 0) children_of_[at(db_.father(x))].push_back(x);
    }
    for (int x = 1; x <= n_; ++x) {
      if (placed(x) && placed(db_.father(x)) && row(x) <= row(db_.father(x))) not_below_.insert(x);
      if (placed(x)) update_span(x);
    }
  }

  void run() {
    const int last = chart_.max_row;
    for (int e = 2; e <= last; ++e) {
      for (bool moved = true; moved;) {
        moved = false;
        std::vector<int>& list = members(e);
        list.erase(std::remove_if(list.begin(), list.end(), [&](int x) { return row(x) != e; }), list.end());
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        const std::vector<int> pass = list;
        for (int f : pass) {
          if (row(f) == e && optimize(f)) moved = true;
        }
      }
    }
  }

 private:
  static std::size_t at(int n) { return static_cast<std::size_t>(n); }
  int& row(int x) { return chart_.chart_row[at(x)]; }
  int row(int x) const { return chart_.chart_row[at(x)]; }
  int col(int x) const { return chart_.chart_col[at(x)]; }
  // On the chart with a column: a damaged database can leave a spouse that the walk never placed.
  bool placed(int x) const { return x != 0 && row(x) != 0 && col(x) >= 1; }

  std::vector<int>& members(int r) {
    if (by_row_.size() <= at(r)) by_row_.resize(at(r) + 1);
    return by_row_[at(r)];
  }

  // The line from father x to its children that stand below it, as the boundaries it crosses.
  void update_span(int x) {
    auto& [lo, hi, at_row] = span_[at(x)];
    if (lo <= hi) crossing_.remove(lo, hi, at_row);
    lo = 1;
    hi = 0;
    if (!placed(x)) return;
    int reach = 0;
    for (int t : children_of_[at(x)]) {
      if (placed(t) && row(t) > row(x)) reach = std::max(reach, col(t));
    }
    if (reach > col(x)) {
      lo = col(x);
      hi = reach - 1;
      at_row = row(x);
      crossing_.add(lo, hi, at_row);
    }
  }

  void move(int x, int to) {
    if (row(x) == to) return;
    columns_[at(col(x))].erase({row(x), x});
    row(x) = to;
    columns_[at(col(x))].insert({to, x});
    members(to).push_back(x);
    const int f = db_.father(x);
    if (placed(f)) {
      if (row(x) <= row(f)) {
        not_below_.insert(x);
      } else {
        not_below_.erase(x);
      }
      update_span(f);
    }
    for (int t : children_of_[at(x)]) {
      if (!placed(t)) continue;
      if (row(t) <= row(x)) {
        not_below_.insert(t);
      } else {
        not_below_.erase(t);
      }
    }
    update_span(x);
  }

  // The largest row below `limit` in column c, 0 when there is none.
  int highest_below(int c, int limit) const {
    if (c < 1 || at(c) >= columns_.size()) return 0;
    const auto& s = columns_[at(c)];
    auto it = s.lower_bound({limit, 0});
    return it == s.begin() ? 0 : std::prev(it)->first;
  }

  bool stands(int r, int c) const {
    if (c < 1 || at(c) >= columns_.size()) return false;
    const auto& s = columns_[at(c)];
    auto it = s.lower_bound({r, 0});
    return it != s.end() && it->first == r;
  }

  int family_max_col(int f) const {
    int w = 0;
    int steps = 0;
    for (int c = db_.first_child(f); c != 0 && ++steps <= n_; c = db_.next_sibling(c)) {
      w = std::max({w, col(c), col(db_.spouse(c))});
      int chain = 0;
      for (int m = db_.main_record(c); m != 0 && ++chain <= n_; m = db_.other_marriage(m)) {
        w = std::max({w, col(m), col(db_.spouse(m))});
      }
    }
    return w;
  }

  // The records in the way, one by one in record order, as the rule reads: needed only when a child
  // stands no lower than its father, where the order of the records can change the result.
  int in_the_way_one_by_one(int f, int target, int left, int right) const {
    for (int t = 1; t <= n_; ++t) {
      if (!placed(t)) continue;
      if (left < col(t) && col(t) < right) {
        if (row(t) < row(f) && row(t) + 1 > target) target = row(t) + 1;
      } else if (col(t) >= right && row(t) > target) {
        const int ft = db_.father(t);
        if (placed(ft) && row(ft) < row(f) && col(ft) < right && row(ft) + 1 > target) target = row(ft) + 1;
      }
    }
    return target;
  }

  bool optimize(int f) {
    int target = 0;
    int left = col(f) - 1;
    int right = col(f) + 1;
    if (placed(db_.father(f))) target = row(db_.father(f)) + 1;
    const int s = db_.spouse(f);
    if (s != 0) {
      if (col(s) == left) {
        --left;
      } else {
        ++right;
      }
      const int fs = db_.father(s);
      if (placed(fs) && row(fs) + 1 > target) target = row(fs) + 1;
    }
    bool one_by_one = false;
    for (int t : not_below_) {
      const int ft = db_.father(t);
      if (col(t) >= right && col(ft) < right && row(ft) < row(f)) one_by_one = true;
    }
    if (one_by_one) {
      target = in_the_way_one_by_one(f, target, left, right);
    } else {
      // Boxes above f in the couple's columns, and lines from fathers left of the couple, above it, to
      // children right of it; a child that stands below its father lets the rules be taken in any order.
      for (int c = left + 1; c < right; ++c) {
        const int above = highest_below(c, row(f));
        if (above != 0 && above + 1 > target) target = above + 1;
      }
      const int father_row = crossing_.lowest_above(right - 1, row(f));
      if (father_row != 0 && father_row + 1 > target) target = father_row + 1;
    }
    if (target != row(f)) {
      const int w = family_max_col(f);
      for (int c = right; c <= w; ++c) target = std::max(target, highest_below(c, row(f) + 1));
    }
    if (target == 0) return false;
    if (sp_ == 2) {
      while (target != row(f) && (stands(target, left) || stands(target, right))) ++target;
    }
    if (target == row(f)) return false;
    move(f, target);
    if (placed(s)) move(s, target);
    return true;
  }

  ChartModel& chart_;
  const FamilyLinks& db_;
  const int n_;
  const int sp_;
  std::vector<std::vector<int>> children_of_;
  std::vector<std::set<std::pair<int, int>>> columns_;  // per column: (row, record)
  std::vector<std::vector<int>> by_row_;                // per row: its records, and some that left it
  std::set<int> not_below_;                             // children that stand no lower than their father
  std::vector<std::tuple<int, int, int>> span_;         // per father: the boundaries of its line, and its row
  CrossingLines crossing_;
};

}  // namespace

void optimize_rows(ChartModel& chart, const FamilyLinks& links, int column_step) {
  RowOptimizer(chart, links, column_step).run();
}

}  // namespace krw::wallchart
