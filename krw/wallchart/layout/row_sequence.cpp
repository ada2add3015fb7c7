/*
 * Grows the sequence a slot at a time and inserts rows by renumbering whichever side of the
 * insertion point is shorter.
 */
#include "krw/wallchart/layout/row_sequence.h"

namespace krw::wallchart {

void RowSequence::reach(int row) {
  while (size() < row) {
    const int slot = slot_count();
    position_.push_back(base_ + size() + 1);
    order_.push_back(slot);
  }
}

void RowSequence::insert(int row, int count) {
  if (count <= 0 || row < 1 || row > size()) return;
  const auto at = static_cast<std::size_t>(row - 1);
  // Inserting before row 4 of 10: 3 <= 7, so rows 1..3 and the base both drop by count, which
  // keeps those rows and moves every later row down.
  if (row - 1 <= size() - row + 1) {
    for (std::size_t i = 0; i < at; ++i) position_[static_cast<std::size_t>(order_[i])] -= count;
    base_ -= count;
  } else {
    for (std::size_t i = at; i < order_.size(); ++i) position_[static_cast<std::size_t>(order_[i])] += count;
  }
  std::vector<int> fresh;
  for (int i = 0; i < count; ++i) {
    fresh.push_back(slot_count());
    position_.push_back(base_ + row + i);
  }
  order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(at), fresh.begin(), fresh.end());
}

}  // namespace krw::wallchart
