#include "krw/wallchart/layout/descendant_walk.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "krw/wallchart/layout/column_tree.h"
#include "krw/wallchart/layout/row_sequence.h"

namespace krw::wallchart {
namespace {

enum class Mode : std::uint8_t { start, first_child, spouse, other_marriage, sibling, parent };

// One record the walk is continued from. Steps 1 to 5 (children, spouse, other marriages, siblings,
// parent) run in turn; a step that continues the walk from another record pushes its frame and resumes
// when that frame is done.
struct Frame {
  int p;
  Mode mode;
  int step = 1;
  int chain = -1;  // step 3: the next record of p's marriage chain, -1 before the step began
  int chain_steps = 0;
  // Frames reached from this run's first frame through children, spouses and parents only.
  std::size_t run_start = 0;
  int key = -1;  // this frame's entry in on_stack_, -1 for the first frame of a run
  int saved = -1;
};

using Cell = std::pair<int, int>;  // (column, record) or (row slot, record)

// The row in which a record's family hangs, kept for the column search: one below the father, or the
// mother when only she is placed (the record then hangs from an anchor), or the record's own row.
struct Hang {
  enum Kind : std::uint8_t { none, self, below_anchor, not_below_anchor } kind = none;
  int slot = -1;  // the anchor's slot, or the record's own
  int col = 0;
};

class DescendantWalk {
 public:
  DescendantWalk(const FamilyLinks& links, int tree_start, const LayoutOptions& options)
      : db_(links),
        n_(links.record_count()),
        start_(tree_start),
        all_people_(options.chart_type == ChartType::all_people),
        collapses_(options.chart_type == ChartType::descendants && options.wall_collapses),
        sp_(column_step(options)),
        optimization_(options.wall_optimization),
        steps_left_(walk_step_limit(links.record_count())),
        slot_(static_cast<std::size_t>(n_) + 1, -1),
        col_(static_cast<std::size_t>(n_) + 1, 0),
        hang_(static_cast<std::size_t>(n_) + 1),
        on_stack_(3 * (static_cast<std::size_t>(n_) + 1), -1),
        children_of_(static_cast<std::size_t>(n_) + 1),
        husbands_of_(static_cast<std::size_t>(n_) + 1),
        columns_(1, ColumnSet(ByRow{&rows_})),
        top_rows_(rows_, ColumnTree::Keep::top_row),
        bottom_rows_(rows_, ColumnTree::Keep::bottom_row) {
    for (int x = 1; x <= n_; ++x) {
      if (db_.father(x) != 0) children_of_[static_cast<std::size_t>(db_.father(x))].push_back(x);
      if (db_.spouse(x) != 0) husbands_of_[static_cast<std::size_t>(db_.spouse(x))].push_back(x);
    }
    chain_depths();
  }

  ChartModel run() {
    ChartModel chart(n_);
    if (!db_.valid(start_)) return chart;
    place(start_, 1, 1);
    walk(start_, Mode::start);
    if (collapses_) add_collapses();
    for (int x = 1; x <= n_; ++x) {
      chart.chart_row[static_cast<std::size_t>(x)] = row(x);
      chart.chart_col[static_cast<std::size_t>(x)] = col_[static_cast<std::size_t>(x)];
    }
    chart.max_row = max_row_;
    chart.max_col = max_col_;
    return chart;
  }

 private:
  struct ByRow {
    const RowSequence* rows;
    bool operator()(const Cell& a, const Cell& b) const {
      const int ra = rows->row_of(a.first);
      const int rb = rows->row_of(b.first);
      return ra != rb ? ra < rb : a.second < b.second;
    }
  };
  using ColumnSet = std::set<Cell, ByRow>;

  static std::size_t at(int n) { return static_cast<std::size_t>(n); }
  bool placed(int x) const { return x != 0 && slot_[at(x)] >= 0; }
  int row(int x) const { return placed(x) ? rows_.row_of(slot_[at(x)]) : 0; }
  int col(int x) const { return col_[at(x)]; }
  bool unmarked(int x) const { return !db_.ends_tree(x); }

  // The length of the first-child line from every record; a line that loops gets more than N.
  void chain_depths() {
    depth_.assign(at(n_) + 1, 0);
    std::vector<int> path;
    for (int x = 1; x <= n_; ++x) {
      path.clear();
      int y = x;
      while (y != 0 && depth_[at(y)] == 0 && static_cast<int>(path.size()) <= n_) {
        depth_[at(y)] = -1;  // on the path being followed
        path.push_back(y);
        y = db_.first_child(y);
      }
      int d = y == 0 ? 0 : depth_[at(y)] < 0 ? n_ + 1 : depth_[at(y)];
      for (auto it = path.rbegin(); it != path.rend(); ++it) {
        d = std::min(d + 1, n_ + 2);
        depth_[at(*it)] = d;
      }
    }
  }

  // --- the grid and its indexes ---

  void grow_slots() {
    const auto count = static_cast<std::size_t>(rows_.slot_count());
    if (cells_.size() < count) {
      cells_.resize(count);
      hanging_.resize(count);
      own_.resize(count);
      crossing_.resize(count);
    }
  }

  void grow_columns(int c) {
    while (static_cast<int>(columns_.size()) <= c) columns_.emplace_back(ByRow{&rows_});
  }

  void update_column(int c) {
    const ColumnSet& s = columns_[at(c)];
    top_rows_.set(c, s.empty() ? -1 : s.begin()->first);
    bottom_rows_.set(c, s.empty() ? -1 : s.rbegin()->first);
  }

  int anchor(int g) const {
    const int f = db_.father(g);
    if (f == 0) return 0;
    if (placed(f)) return f;
    const int m = db_.spouse(f);
    return placed(m) ? m : 0;
  }

  int hang_row(int g) const {
    const int a = anchor(g);
    return a == 0 ? row(g) : row(a) + 1;
  }

  // A record hanging two or more rows below its anchor has a line through the rows between; each of
  // those rows keeps it among the lines that cross it.
  void cross(int g, int anchor_slot, bool add) {
    const Cell key{col(g), g};
    for (int r = rows_.row_of(anchor_slot) + 1; r < row(g); ++r) {
      std::vector<Cell>& lines = crossing_[at(rows_.slot_at(r))];
      auto it = std::lower_bound(lines.begin(), lines.end(), key);
      if (add) {
        lines.insert(it, key);
      } else if (it != lines.end() && *it == key) {
        lines.erase(it);
      }
    }
  }

  void drop_hang(int g) {
    Hang& h = hang_[at(g)];
    const Cell key{h.col, g};
    switch (h.kind) {
      case Hang::self: own_[at(h.slot)].erase(key); break;
      case Hang::below_anchor:
        hanging_[at(h.slot)].erase(key);
        cross(g, h.slot, false);
        break;
      case Hang::not_below_anchor: not_below_.erase(g); break;
      case Hang::none: break;
    }
    h = Hang{};
  }

  void add_hang(int g) {
    if (!placed(g)) return;
    Hang& h = hang_[at(g)];
    h.col = col(g);
    const int a = anchor(g);
    if (a == 0) {
      h.kind = Hang::self;
      h.slot = slot_[at(g)];
      own_[at(h.slot)].insert({h.col, g});
    } else if (row(g) <= row(a)) {
      h.kind = Hang::not_below_anchor;
      not_below_.insert(g);
    } else {
      h.kind = Hang::below_anchor;
      h.slot = slot_[at(a)];
      hanging_[at(h.slot)].insert({h.col, g});
      cross(g, h.slot, true);
    }
  }

  // The records whose hanging row follows x's place: x itself, its children, and the children of its
  // husbands while they are not placed. They are taken out before x moves and put back after.
  template <typename Visit>
  void around(int x, Visit visit) {
    visit(x);
    for (int c : children_of_[at(x)]) visit(c);
    for (int f : husbands_of_[at(x)]) {
      if (!placed(f)) {
        for (int c : children_of_[at(f)]) visit(c);
      }
    }
  }

  void move_to(int x, int slot, int c) {
    around(x, [this](int g) { drop_hang(g); });
    if (placed(x)) {
      cells_[at(slot_[at(x)])].erase({col(x), x});
      columns_[at(col(x))].erase({slot_[at(x)], x});
      update_column(col(x));
    }
    slot_[at(x)] = slot;
    col_[at(x)] = c;
    cells_[at(slot)].insert({c, x});
    grow_columns(c);
    columns_[at(c)].insert({slot, x});
    update_column(c);
    max_row_ = std::max(max_row_, rows_.row_of(slot));
    max_col_ = std::max(max_col_, c);
    around(x, [this](int g) { add_hang(g); });
  }

  void place(int x, int r, int c) {
    rows_.reach(r);
    grow_slots();
    move_to(x, rows_.slot_at(r), c);
    if (collapses_ && db_.collapse_link(x) != 0 && unmarked(x) && !placed(db_.collapse_partner(x))) {
      collapse_candidates_.push(x);
    }
  }

  int last_used_row() const {
    int r = rows_.size();
    while (r >= 1 && cells_[at(rows_.slot_at(r))].empty()) --r;
    return r;
  }

  void insert_rows(int at_row, int count) {
    if (count <= 0 || at_row < 1 || at_row > rows_.size()) return;
    const int last = last_used_row();
    // The new rows are crossed by every line that crossed the boundary where they go in.
    std::vector<Cell> lines;
    if (at_row >= 2) {
      const int above = rows_.slot_at(at_row - 1);
      const std::vector<Cell>& crossing = crossing_[at(above)];
      const std::set<Cell>& hanging = hanging_[at(above)];
      std::merge(crossing.begin(), crossing.end(), hanging.begin(), hanging.end(), std::back_inserter(lines));
    }
    rows_.insert(at_row, count);
    grow_slots();
    if (last >= at_row) max_row_ = std::max(max_row_, last + count);
    for (int k = 0; k < count; ++k) crossing_[at(rows_.slot_at(at_row + k))] = lines;
  }

  int max_col_in_row(int r) const {
    if (r < 1 || r > rows_.size()) return 0;
    const auto& cells = cells_[at(rows_.slot_at(r))];
    return cells.empty() ? 0 : cells.rbegin()->first;
  }

  int open_row_above(int p) {
    const int r_p = row(p);
    std::vector<int> cols;
    top_rows_.columns_above(col(p) + 1, r_p, cols);
    std::vector<int> moving;
    for (int c : cols) {
      for (const Cell& cell : columns_[at(c)]) {
        if (rows_.row_of(cell.first) >= r_p) break;
        moving.push_back(cell.second);
      }
    }
    int r = r_p - 1;
    std::vector<std::pair<int, int>> targets;
    for (int a : moving) {
      r = std::min(r, row(a));
      targets.emplace_back(a, rows_.slot_at(row(a) + 1));
    }
    for (const auto& [a, slot] : targets) move_to(a, slot, col(a));
    return r;
  }

  int branch_row(int p) const {
    const int f = db_.father(p);
    if (f == 0) return row(p);
    if (placed(f)) return row(f) + 1;
    if (placed(db_.spouse(f))) return row(db_.spouse(f)) + 1;
    const int best = top_rows_.best_from(col(p) + 1);
    return best < 0 ? row(p) : std::min(row(p), rows_.row_of(best));
  }

  // The column search for a new branch q starting in row at_row. The records that block a column are
  // those below the parents' row whose family hangs no lower than the branch's last row; only those
  // right of the row's last box matter. They are found through the hanging rows of the rows the branch
  // needs, the lines that cross the parents' row, and the few that stand no lower than their anchor.
  int branch_col(int q, int at_row) {
    const int d = depth_[at(q)];
    const int f = db_.father(q);
    int top = at_row - 1;
    if (placed(f)) {
      top = row(f);
    } else if (f != 0 && placed(db_.spouse(f))) {
      top = row(db_.spouse(f));
    }
    const int w = std::max(max_col_in_row(top + 1), 1);
    const int first = w + sp_;
    const long bottom = static_cast<long>(top) + d;
    const int last_hang = static_cast<int>(std::min<long>(bottom, rows_.size() + 1L));

    // The blocking records as groups of one hanging row each (set of (column, record), row) and singles.
    struct Group {
      const std::set<Cell>* cells;
      long hang;
    };
    std::vector<Group> groups;
    for (int k = top + 1; k <= last_hang; ++k) {
      if (k - 1 >= 1 && k - 1 <= rows_.size()) {
        const auto& s = hanging_[at(rows_.slot_at(k - 1))];
        if (!s.empty() && s.rbegin()->first > w) groups.push_back({&s, k});
      }
      if (k <= rows_.size()) {
        const auto& s = own_[at(rows_.slot_at(k))];
        if (!s.empty() && s.rbegin()->first > w) groups.push_back({&s, k});
      }
    }
    std::vector<std::pair<int, long>> singles;  // (column, hanging row)
    for (int g : not_below_) {
      const long h = hang_row(g);
      if (row(g) > top && h <= bottom && col(g) > w) singles.emplace_back(col(g), h);
    }
    if (top >= 1 && top <= rows_.size()) {
      const auto& lines = crossing_[at(rows_.slot_at(top))];
      for (auto it = std::upper_bound(lines.begin(), lines.end(), Cell{w, std::numeric_limits<int>::max()});
           it != lines.end(); ++it) {
        singles.emplace_back(it->first, hang_row(it->second));
      }
    }

    int widest = 0;
    for (const Group& g : groups) widest = std::max(widest, g.cells->rbegin()->first);
    for (const auto& s : singles) widest = std::max(widest, s.first);
    const int fallback = widest > w ? std::max(first, widest + sp_) : first;
    if (optimization_ < 0 || first > max_col_) return fallback;

    // The need of the last column is the smallest need of all; the branch goes to the leftmost column
    // with that need, just right of the last record that hangs higher.
    const int x = max_col_ - sp_ + 1;
    long highest = std::numeric_limits<long>::max();
    for (const Group& g : groups) {
      if (g.cells->lower_bound({x, 0}) != g.cells->end()) highest = std::min(highest, g.hang);
    }
    for (const auto& s : singles) {
      if (s.first >= x) highest = std::min(highest, s.second);
    }
    const long need = highest <= bottom ? bottom + 1 - highest : 0;
    if (need > optimization_) return fallback;
    int higher = 0;
    for (const Group& g : groups) {
      if (g.hang >= highest) continue;
      auto it = g.cells->lower_bound({x, 0});
      if (it != g.cells->begin()) higher = std::max(higher, std::prev(it)->first);
    }
    for (const auto& s : singles) {
      if (s.second < highest && s.first < x) higher = std::max(higher, s.first);
    }
    const int chosen = higher > w ? std::max(first, higher + sp_) : first;
    insert_rows(top + 1, static_cast<int>(need));
    return chosen;
  }

  // --- the walk ---

  static int chained_index(Mode m) { return m == Mode::first_child ? 0 : m == Mode::spouse ? 1 : 2; }

  // Continues the walk from q. A walk that comes back to a record in the same way through children,
  // spouses and parents alone would come back for ever (a pedigree that loops): that step is left out.
  void call(int q, Mode mode, bool chained) {
    if (cut_) return;
    Frame frame{q, mode};
    if (chained) {
      frame.run_start = stack_.back().run_start;
      frame.key = 3 * q + chained_index(mode);
      const int seen = on_stack_[at(frame.key)];
      if (seen >= 0 && static_cast<std::size_t>(seen) >= frame.run_start) return;
      frame.saved = seen;
      on_stack_[at(frame.key)] = static_cast<int>(stack_.size());
    } else {
      frame.run_start = stack_.size();
    }
    if (--steps_left_ < 0) {
      cut_ = true;
      stack_.clear();
      return;
    }
    stack_.push_back(frame);
  }

  void walk(int root, Mode mode) {
    call(root, mode, false);
    while (!stack_.empty()) {
      const std::size_t i = stack_.size() - 1;
      const Frame f = stack_[i];
      switch (f.step) {
        case 1:
          stack_[i].step = 2;
          children(f);
          break;
        case 2:
          stack_[i].step = 3;
          spouse(f);
          break;
        case 3: other_marriages(i); break;
        case 4:
          stack_[i].step = 5;
          siblings(f);
          break;
        case 5:
          stack_[i].step = 6;
          parent(f);
          break;
        default:
          if (f.key >= 0) on_stack_[at(f.key)] = f.saved;
          stack_.pop_back();
      }
    }
  }

  bool list_too_long(int& steps) const { return ++steps > n_; }

  void children(const Frame& f) {
    if (f.mode == Mode::spouse || f.mode == Mode::parent) return;
    int steps = 0;
    for (int c = db_.first_child(f.p); c != 0 && !list_too_long(steps);) {
      if (unmarked(c)) {
        place(c, row(f.p) + 1, col(f.p));
        call(c, Mode::first_child, true);
        return;
      }
      c = db_.other_marriage(c) != 0 ? db_.other_marriage(c) : db_.next_sibling(c);
    }
  }

  void spouse(const Frame& f) {
    if (f.mode == Mode::spouse) return;
    const int s = db_.spouse(f.p);
    if (s == 0) return;
    place(s, row(f.p), col(f.p) + 1);
    if (all_people_ && unmarked(s)) call(s, Mode::spouse, true);
  }

  void other_marriages(std::size_t i) {
    Frame& f = stack_[i];
    if (!all_people_ && f.p == start_) {
      f.step = 4;
      return;
    }
    int m = f.chain < 0 ? db_.main_record(f.p) : f.chain;
    for (; m != 0 && !list_too_long(f.chain_steps); m = db_.other_marriage(m)) {
      if (m != f.p && !placed(m) && unmarked(m)) {
        const int p = f.p;
        f.chain = db_.other_marriage(m);
        const int r = branch_row(p);
        const int c = branch_col(m, r);
        place(m, r, c);
        call(m, Mode::other_marriage, false);
        return;
      }
    }
    f.step = 4;
  }

  void siblings(const Frame& f) {
    if ((!all_people_ && f.p == start_) || f.mode == Mode::other_marriage || db_.father(f.p) == 0) return;
    int steps = 0;
    for (int c = db_.first_child(db_.spouse(db_.father(f.p))); c != 0 && !list_too_long(steps);
         c = db_.next_sibling(c)) {
      if (placed(c) || !unmarked(c)) continue;
      const int r = branch_row(f.p);
      const int at_col = branch_col(c, r);
      place(c, r, at_col);
      call(c, Mode::sibling, false);
      return;
    }
  }

  void parent(const Frame& f) {
    if (!all_people_ || !(f.mode == Mode::start || f.mode == Mode::spouse || f.mode == Mode::parent)) return;
    const int father = db_.father(f.p);
    if (father == 0 || !unmarked(father)) return;
    insert_rows(row(f.p), 1);
    const int r = open_row_above(f.p);
    place(father, r, col(f.p));
    call(father, Mode::parent, true);
  }

  // A placed record of a collapse pair whose other record is not placed gets that record beside it,
  // right of everything in its row and below, and the walk goes on from there; lowest record first.
  void add_collapses() {
    while (!cut_ && !collapse_candidates_.empty()) {
      const int c = collapse_candidates_.top();
      const int other = db_.collapse_partner(c);
      if (placed(other)) {
        collapse_candidates_.pop();
        continue;
      }
      const int at_col = std::max(col(c), bottom_rows_.rightmost_reaching(row(c))) + sp_;
      place(other, row(c), at_col);
      walk(other, Mode::start);
    }
  }

  const FamilyLinks& db_;
  const int n_;
  const int start_;
  const bool all_people_;
  const bool collapses_;
  const int sp_;
  const int optimization_;
  long steps_left_;
  bool cut_ = false;

  RowSequence rows_;
  std::vector<int> slot_;
  std::vector<int> col_;
  int max_row_ = 1;
  int max_col_ = 1;

  // Per row slot: its records, the records hanging from an anchor in it, the records hanging from
  // themselves in it, the lines that cross it; all by column.
  std::vector<std::set<Cell>> cells_;
  std::vector<std::set<Cell>> hanging_;
  std::vector<std::set<Cell>> own_;
  std::vector<std::vector<Cell>> crossing_;  // sorted; short
  std::set<int> not_below_;
  std::vector<Hang> hang_;

  std::vector<Frame> stack_;
  std::vector<int> on_stack_;
  std::vector<int> depth_;
  std::vector<std::vector<int>> children_of_;
  std::vector<std::vector<int>> husbands_of_;
  std::priority_queue<int, std::vector<int>, std::greater<>> collapse_candidates_;

  // Per column: its records by row, and the top and bottom rows of every range of columns.
  std::vector<ColumnSet> columns_;
  ColumnTree top_rows_;
  ColumnTree bottom_rows_;
};

}  // namespace

ChartModel descendant_walk(const FamilyLinks& links, int tree_start, const LayoutOptions& options) {
  return DescendantWalk(links, tree_start, options).run();
}

}  // namespace krw::wallchart
