/*
 * Builds wall charts and their line drawings in the most literal way: the reference that tests
 * compare the fast layout with. PlainLayout writes each record's row and column into its
 * ChartModel through recursive walks. descend, then collapses and optimize_rows, serves descendant
 * and all-people charts; ascend, then collapses and centre_children, serves ancestor charts. Every
 * walk is bounded by a total step budget (take_step) and a per-list count (too_long); either one
 * sets gave_up_, after which the walks return and the result reports finished as false. Row 0
 * marks a record as unplaced throughout.
 */
#include "tests/wallchart/plain_layout.h"

#include <algorithm>

namespace krw::wallchart::testing {
namespace {

// How descend reached a record: spouse and parent skip the child walk, spouse also skips placing a
// spouse, other_marriage skips the sibling walk, and only start, spouse and parent may climb to a
// father.
enum class Mode { start, first_child, spouse, other_marriage, sibling, parent };

class PlainLayout {
 public:
  PlainLayout(const FamilyLinks& links, int tree_start, const LayoutOptions& options)
      : db_(links),
        n_(links.record_count()),
        start_(tree_start),
        type_(options.chart_type),
        sp_(column_step(options)),
        optimization_(options.wall_optimization),
        collapses_(options.wall_collapses),
        steps_left_(walk_step_limit(links.record_count())),
        chart_(links.record_count()) {}

  // Only the optimization runs and no recount follows, so the incoming chart.max_row fixes which
  // rows are examined.
  PlainResult optimize_only(const ChartModel& chart) {
    chart_ = chart;
    optimize_rows();
    return {!gave_up_, chart_};
  }

  PlainResult run() {
    // An out-of-range start leaves every record unplaced, and the empty chart is still recounted.
    if (start_ >= 1 && start_ <= n_) {
      place(start_, 1, 1);
      if (type_ == ChartType::ancestors) {
        ascend(start_);
        if (collapses_) add_collapses();
        centre_children();
      } else {
        descend(start_, Mode::start);
        // Collapses are added for descendant charts but not for all-people charts.
        if (type_ == ChartType::descendants && collapses_) add_collapses();
        optimize_rows();
      }
    }
    recount(chart_);
    return {!gave_up_, chart_};
  }

 private:
  int& row(int n) { return chart_.chart_row[static_cast<std::size_t>(n)]; }
  int& col(int n) { return chart_.chart_col[static_cast<std::size_t>(n)]; }
  // Record 0 stands for no record, so it is never placed.
  bool placed(int n) { return n != 0 && row(n) != 0; }
  bool unmarked(int n) { return !db_.ends_tree(n); }
  bool all_people() const { return type_ == ChartType::all_people; }

  // A list that runs longer than there are records runs in a circle.
  bool too_long(int& steps) {
    // Each caller zeroes its own counter before walking a list; once set, gave_up_ stays set for
    // the rest of the layout.
    if (++steps > n_) gave_up_ = true;
    return gave_up_;
  }

  // The maxima only ever grow; moving a record elsewhere never lowers them.
  void place(int r, int at_row, int at_col) {
    row(r) = at_row;
    col(r) = at_col;
    chart_.max_row = std::max(chart_.max_row, at_row);
    chart_.max_col = std::max(chart_.max_col, at_col);
  }

  // Every record in or below at_row and in or right of at_col moves down one row; because at_row
  // is at least 1, unplaced records stay at row 0.
  void insert_row(int at_row, int at_col) {
    for (int g = 1; g <= n_; ++g) {
      if (row(g) >= at_row && col(g) >= at_col) {
        ++row(g);
        chart_.max_row = std::max(chart_.max_row, row(g));
      }
    }
  }

  // Each placed record above p and to its right is pushed down one row, and the result is the
  // highest row any of them held before the push. Example: p in row 6, column 2, with one record
  // in row 3, column 4 gives 3, and that record moves to row 4.
  int open_row_above(int p) {
    int r = row(p) - 1;
    for (int a = 1; a <= n_; ++a) {
      if (placed(a) && row(a) < row(p) && col(a) > col(p)) {
        r = std::min(r, row(a));
        ++row(a);
        chart_.max_row = std::max(chart_.max_row, row(a));
      }
    }
    return r;
  }

  int min_row_right(int at_row, int at_col) {
    int m = at_row;
    for (int g = 1; g <= n_; ++g) {
      if (placed(g) && col(g) > at_col) m = std::min(m, row(g));
    }
    return m;
  }

  // The row a branch starts in: one below the placed father or mother; p's own row when p has no
  // father; otherwise the highest row held by anything to p's right.
  int branch_row(int p) {
    const int f = db_.father(p);
    if (f == 0) return row(p);
    if (placed(f)) return row(f) + 1;
    if (placed(db_.spouse(f))) return row(db_.spouse(f)) + 1;
    return min_row_right(row(p), col(p));
  }

  int max_col_in_row(int r) {
    int m = 0;
    for (int g = 1; g <= n_; ++g) {
      if (row(g) == r) m = std::max(m, col(g));
    }
    return m;
  }

  // The row where g's family hangs: one below its father or mother when either is placed.
  int hang_row(int g) {
    const int f = db_.father(g);
    if (f == 0) return row(g);
    if (placed(f)) return row(f) + 1;
    if (placed(db_.spouse(f))) return row(db_.spouse(f)) + 1;
    return row(g);
  }

  // d counts q plus its chain of first children. Each candidate column i, starting sp_ right of
  // the widest box in row top+1, needs enough inserted rows to clear every box below top within
  // sp_ of i that hangs no lower than top+d. Example: sp_ 1, top 1, d 2 and a box in row 2, column
  // 5 give columns up to 5 a need of 2. Those columns are stored at once, and column 6 has a need
  // of 0.
  int branch_col(int q, int at_row) {
    int d = 1;
    int steps = 0;
    for (int x = q; db_.first_child(x) != 0; x = db_.first_child(x)) {
      // A first-child chain that loops abandons the search and returns column 1.
      if (too_long(steps)) return 1;
      ++d;
    }
    const int f = db_.father(q);
    int top = at_row - 1;
    if (placed(f)) {
      top = row(f);
    } else if (f != 0 && placed(db_.spouse(f))) {
      top = row(db_.spouse(f));
    }
    const int first = std::max(max_col_in_row(top + 1), 1) + sp_;
    int fallback = first;
    const int bottom = top + d;
    const int last = std::max(chart_.max_col, first);
    std::vector<long> need_of(static_cast<std::size_t>(chart_.max_col + sp_ - first + 2), 0);
    auto stored = [&](int i) -> long& { return need_of[static_cast<std::size_t>(i - first)]; };
    for (int i = first; i <= last;) {
      long need = 0;
      int block = first;
      for (int g = 1; g <= n_; ++g) {
        if (row(g) > top && col(g) > i - sp_) {
          const int hang = hang_row(g);
          if (hang <= bottom) {
            const long g_need = bottom - hang + 1;
            if (g_need > need) {
              need = g_need;
              block = col(g);
            }
            fallback = std::max(fallback, col(g) + sp_);
          }
        }
      }
      stored(i) = need;
      if (need == 0) break;
      if (i < block) {
        for (int k = i; k <= block; ++k) stored(k) = need;
        i = block + 1;
      } else {
        ++i;
      }
    }
    // A column is accepted only if its need is at most optimization_; the strict comparison keeps
    // the leftmost of equal needs, and columns past the break stay 0.
    long best = static_cast<long>(optimization_) + 1;
    int chosen = 0;
    for (int c = first; c <= chart_.max_col; ++c) {
      if (stored(c) < best) {
        best = stored(c);
        chosen = c;
      }
    }
    // When no column up to max_col qualifies, the branch goes sp_ right of every box that
    // constrained it.
    if (chosen == 0) return fallback;
    for (long k = 0; k < best; ++k) insert_row(top + 1, 1);
    return chosen;
  }

  bool take_step() {
    if (--steps_left_ < 0) gave_up_ = true;
    return !gave_up_;
  }

  void descend(int p, Mode mode) {
    if (!take_step()) return;
    int steps = 0;
    if (mode != Mode::spouse && mode != Mode::parent) {
      for (int c = db_.first_child(p); c != 0;) {
        if (too_long(steps)) return;
        if (unmarked(c)) {
          place(c, row(p) + 1, col(p));
          descend(c, Mode::first_child);
          // Only the first unmarked child is placed here; its own descend places the next sibling
          // in turn.
          break;
        }
        // A child's other marriage is tried before moving on to the next sibling.
        c = db_.other_marriage(c) != 0 ? db_.other_marriage(c) : db_.next_sibling(c);
      }
    }
    if (mode != Mode::spouse) {
      const int s = db_.spouse(p);
      if (s != 0) {
        place(s, row(p), col(p) + 1);
        if (all_people() && unmarked(s)) descend(s, Mode::spouse);
      }
    }
    if (all_people() || p != start_) {
      steps = 0;
      for (int m = db_.main_record(p); m != 0; m = db_.other_marriage(m)) {
        if (too_long(steps)) return;
        if (m != p && !placed(m) && unmarked(m)) {
          const int r = branch_row(p);
          const int c = branch_col(m, r);
          place(m, r, c);
          descend(m, Mode::other_marriage);
        }
      }
    }
    if ((all_people() || p != start_) && mode != Mode::other_marriage && db_.father(p) != 0) {
      steps = 0;
      // Siblings are read from the mother's child list, found through the father's spouse.
      for (int c = db_.first_child(db_.spouse(db_.father(p))); c != 0; c = db_.next_sibling(c)) {
        if (too_long(steps)) return;
        if (placed(c) || !unmarked(c)) continue;
        const int r = branch_row(p);
        const int at = branch_col(c, r);
        place(c, r, at);
        descend(c, Mode::sibling);
        break;
      }
    }
    if (all_people() && (mode == Mode::start || mode == Mode::spouse || mode == Mode::parent)) {
      const int f = db_.father(p);
      if (f != 0 && unmarked(f)) {
        // Pushing p and everything below it down one row, and then opening a row above, makes room
        // for the father in p's column.
        insert_row(row(p), 1);
        const int r = open_row_above(p);
        place(f, r, col(p));
        descend(f, Mode::parent);
      }
    }
  }

  // Shifts everything at or right of at_col, from at_row down, so that at_col reaches at least one
  // column past the widest box in the row above plus sp_. Example: a widest box in column 3 with
  // sp_ 1 gives a limit of 4, and an at_col of 2 shifts by 3 to column 5.
  void make_room(int at_row, int at_col) {
    const int above = max_col_in_row(at_row - 1);
    const int limit = above == 0 ? 1 : above + sp_;
    if (at_col - 1 > limit) return;
    const int shift = limit + 1 - at_col;
    for (int e = 1; e <= n_; ++e) {
      if (placed(e) && col(e) >= at_col && row(e) >= at_row) col(e) += shift;
    }
  }

  void ascend(int p) {
    if (!take_step()) return;
    const int f = db_.father(p);
    if (!unmarked(p) || f == 0) return;
    // Row 0 would mean unplaced, so a record in row 1 first pushes the chart down to leave row 1
    // free for its father.
    if (row(p) == 1) insert_row(1, 1);
    make_room(row(p), col(p));
    place(f, row(p) - 1, col(p) - 1);
    ascend(f);
    const int mother = db_.spouse(f);
    if (mother != 0) {
      // row(p) and col(p) are read again here because the father's ascent may have moved p.
      place(mother, row(p) - 1, col(p) + 1);
      ascend(mother);
    }
  }

  // Puts each child with a placed father at the midpoint of its parents' columns, rounded up; (1 +
  // 3 + 1) / 2 gives 2. A move to the right stops sp_ short of any box standing between.
  void centre_children() {
    const int last = chart_.max_row;
    for (int a = 2; a <= last; ++a) {
      for (int b = 1; b <= n_; ++b) {
        const int f = db_.father(b);
        if (row(b) != a || f == 0 || col(f) == 0) continue;
        int t = (col(f) + col(db_.spouse(f)) + 1) / 2;
        if (t > col(b)) {
          for (int e = 1; e <= n_; ++e) {
            if (row(e) == a && col(b) < col(e) && col(e) < t + sp_) t = col(e) - sp_;
          }
        }
        col(b) = t;
      }
    }
  }

  // Takes the lowest-numbered placed record whose collapse partner is unplaced, puts the partner
  // in the same row sp_ past the widest box at or below that row (at or above it for ancestors),
  // and walks on from the partner.
  void add_collapses() {
    while (!gave_up_) {
      int c = 1;
      while (c <= n_ &&
             !(placed(c) && db_.collapse_link(c) != 0 && unmarked(c) && !placed(db_.collapse_partner(c)))) {
        ++c;
      }
      if (c > n_) return;
      int at = col(c);
      for (int g = 1; g <= n_; ++g) {
        const bool beside = type_ == ChartType::descendants ? row(g) >= row(c) : row(g) <= row(c);
        if (placed(g) && beside) at = std::max(at, col(g));
      }
      const int other = db_.collapse_partner(c);
      place(other, row(c), at + sp_);
      if (type_ == ChartType::descendants) {
        descend(other, Mode::start);
      } else {
        ascend(other);
      }
    }
  }

  int family_max_col(int f) {
    int w = 0;
    int steps = 0;
    for (int c = db_.first_child(f); c != 0; c = db_.next_sibling(c)) {
      if (too_long(steps)) return w;
      w = std::max({w, col(c), col(db_.spouse(c))});
      int chain = 0;
      for (int m = db_.main_record(c); m != 0; m = db_.other_marriage(m)) {
        if (too_long(chain)) return w;
        w = std::max({w, col(m), col(db_.spouse(m))});
      }
    }
    return w;
  }

  // A record that rises can change the targets of others in its row, so the row is rescanned until
  // a pass moves nothing.
  void optimize_rows() {
    const int last = chart_.max_row;
    for (int e = 2; e <= last && !gave_up_; ++e) {
      bool moved = true;
      while (moved) {
        moved = false;
        for (int f = 1; f <= n_; ++f) {
          if (row(f) == e) moved = optimize(f) || moved;
        }
      }
    }
  }

  // The target is one below the lowest of: the father, the spouse's father, any box above within
  // the couple's columns, and the father of any box to the right whose line crosses those columns.
  // In the test where a line runs from record 6 in row 3 to record 5 in row 6, record 4 is held at
  // row 4.
  bool optimize(int f) {
    int target = 0;
    int left = col(f) - 1;
    int right = col(f) + 1;
    if (placed(db_.father(f))) target = row(db_.father(f)) + 1;
    const int s = db_.spouse(f);
    if (s != 0) {
      // A spouse on the left widens the span to the left; in every other case it is taken to stand
      // on the right.
      if (col(s) == left) {
        --left;
      } else {
        ++right;
      }
      const int fs = db_.father(s);
      if (placed(fs) && row(fs) + 1 > target) target = row(fs) + 1;
    }
    for (int t = 1; t <= n_; ++t) {
      if (left < col(t) && col(t) < right) {
        if (row(t) < row(f) && row(t) + 1 > target) target = row(t) + 1;
      } else if (col(t) >= right && row(t) > target) {
        const int ft = db_.father(t);
        if (placed(ft) && row(ft) < row(f) && col(ft) < right && row(ft) + 1 > target) target = row(ft) + 1;
      }
    }
    if (target != row(f)) {
      const int w = family_max_col(f);
      if (w >= right) {
        for (int u = 1; u <= n_; ++u) {
          // Boxes above f within its children's columns, right of the couple, hold the couple in
          // their own row.
          if (right <= col(u) && col(u) <= w && row(u) <= row(f) && row(u) > target) target = row(u);
        }
      }
    }
    if (target == 0) return false;
    // With spacing 2, the target moves down while a box sits directly beside the couple in that
    // row.
    if (sp_ == 2) {
      while (target != row(f)) {
        bool beside = false;
        for (int u = 1; u <= n_ && !beside; ++u) {
          beside = row(u) == target && (col(u) == left || col(u) == right);
        }
        if (!beside) break;
        ++target;
      }
    }
    if (target == row(f)) return false;
    row(f) = target;
    // The spouse moves to the same row wherever it stood.
    if (s != 0) row(s) = target;
    return true;
  }

  const FamilyLinks& db_;
  const int n_;
  const int start_;
  const ChartType type_;
  const int sp_;
  const int optimization_;
  const bool collapses_;
  long steps_left_;
  bool gave_up_ = false;
  ChartModel chart_;
};

// These are the byte values plain_lines writes for each stroke; cells with no stroke stay spaces.
constexpr char kVertical = '\xB3';
constexpr char kDownRight = '\xC3';
constexpr char kDownHorizontal = '\xC2';
constexpr char kDownLeft = '\xBF';
constexpr char kHorizontal = '\xC4';
constexpr char kUpRight = '\xC0';
constexpr char kUpLeft = '\xD9';

}  // namespace

// Each call builds a new PlainLayout, so the step budget and the gave-up flag start fresh.
PlainResult plain_generate(const FamilyLinks& links, int tree_start, const LayoutOptions& options) {
  return PlainLayout(links, tree_start, options).run();
}

PlainResult plain_optimize_rows(const ChartModel& chart, const FamilyLinks& links, int wall_spacing) {
  // The start record is not used, because optimize_only walks nothing.
  return PlainLayout(links, 1, {ChartType::descendants, wall_spacing}).optimize_only(chart);
}

std::vector<std::pair<int, int>> plain_collisions(const ChartModel& chart) {
  std::vector<std::pair<int, int>> pairs;
  const int n = chart.record_count();
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      // Unplaced records, which have row 0, never count as a collision.
      if (chart.row(i) != 0 && chart.row(i) == chart.row(j) && chart.col(i) == chart.col(j)) {
        pairs.emplace_back(i, j);
      }
    }
  }
  return pairs;
}

PlainLines plain_lines(const ChartModel& chart, const FamilyLinks& links, ChartType type) {
  const long rows = chart.max_row;
  const long cols = chart.max_col;
  PlainLines out;
  // The grid is row-major, with cell (r, c) at (r - 1) * cols + (c - 1); the product is computed
  // in long.
  out.bytes.assign(static_cast<std::size_t>(rows * cols), ' ');
  // A loaded chart may hold any numbers; a cell outside the grid is not written.
  auto cell = [&](long r, long c) -> char* {
    if (r < 1 || r > rows || c < 1 || c > cols) return nullptr;
    return &out.bytes[static_cast<std::size_t>((r - 1) * cols + (c - 1))];
  };
  auto write = [&](long r, long c, char ch) {
    if (char* at = cell(r, c)) *at = ch;
  };
  const int n = links.record_count();
  auto too_long = [&](int& steps) {
    if (++steps > n) out.finished = false;
    return !out.finished;
  };
  for (int a = 1; a <= n; ++a) {
    const int s = links.spouse(a);
    // Only the partner in the lower column draws, so each couple is drawn once, and a couple
    // sharing a column draws nothing.
    if (!chart.on_chart(a) || s == 0 || chart.col(a) >= chart.col(s)) continue;
    const int r = chart.row(a);
    const int c = chart.col(a);
    if (type == ChartType::ancestors) {
      write(r, c, kUpRight);
      for (long x = c + 1; x < chart.col(s); ++x) write(r, x, kHorizontal);
      write(r, chart.col(s), kUpLeft);
      continue;
    }
    std::vector<int> drops;
    int steps = 0;
    for (int child = links.first_child(a); child != 0; child = links.next_sibling(child)) {
      if (too_long(steps)) return out;
      if (chart.on_chart(child)) drops.push_back(child);
      int chain = 0;
      for (int m = links.main_record(child); m != 0; m = links.other_marriage(m)) {
        if (too_long(chain)) return out;
        if (m != child && chart.on_chart(m)) drops.push_back(m);
      }
    }
    int widest = 0;
    for (int h : drops) widest = std::max(widest, chart.col(h));
    for (int h : drops) {
      if (chart.col(h) == c) {
        if (drops.size() == 1) {
          write(r, c, kVertical);
        } else {
          write(r, c, kDownRight);
          for (long x = c + 1; x <= widest; ++x) {
            // The fill covers only blank cells, so a tee or corner written by another couple
            // survives.
            if (char* at = cell(r, x); at != nullptr && *at == ' ') *at = kHorizontal;
          }
        }
      } else {
        // Plain writes overwrite an earlier fill.
        write(r, chart.col(h), chart.col(h) == widest ? kDownLeft : kDownHorizontal);
      }
      // Vertical strokes run only through the rows strictly between the couple and the child.
      for (long i = r + 1; i <= chart.row(h) - 1; ++i) write(i, chart.col(h), kVertical);
    }
  }
  if (type == ChartType::ancestors) {
    for (int a = 1; a <= n; ++a) {
      if (chart.on_chart(a) && chart.on_chart(links.father(a)))
        write(chart.row(a) - 1, chart.col(a), kDownHorizontal);
    }
  }
  return out;
}

}  // namespace krw::wallchart::testing
