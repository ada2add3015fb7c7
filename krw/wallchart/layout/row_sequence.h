#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace krw::wallchart {

// The rows of a chart being laid out, as slots whose numbers follow row insertions: inserting rows moves
// every later slot down without touching the records in it, and never changes the order of two slots. A
// record holds the slot of its row, so a row insertion costs the rows on one side of it, not the records.
class RowSequence {
 public:
  int size() const { return static_cast<int>(order_.size()); }
  int slot_count() const { return static_cast<int>(position_.size()); }
  // The slot of row `row`, 1..size().
  int slot_at(int row) const { return order_[static_cast<std::size_t>(row - 1)]; }
  int row_of(int slot) const { return static_cast<int>(position_[static_cast<std::size_t>(slot)] - base_); }

  // Adds empty rows at the bottom until there are `row` rows.
  void reach(int row);
  // Inserts `count` empty rows before row `row` (1..size()); the rows from `row` on move down by `count`.
  void insert(int row, int count);

 private:
  // Slots by row; a slot's row is its position less the base, so either side of an insertion can be
  // renumbered, whichever is shorter.
  std::deque<int> order_;
  std::vector<std::int64_t> position_;
  std::int64_t base_ = 0;
};

}  // namespace krw::wallchart
