#pragma once

#include <vector>

#include "krw/wallchart/layout/row_sequence.h"

namespace krw::wallchart {

// One row slot per column (the highest or the lowest row that has a record in that column, -1 for an
// empty column) with the best of every range of columns, kept as slots: a row insertion keeps the order
// of slots, so the ranges stay right without being touched.
class ColumnTree {
 public:
  enum class Keep { top_row, bottom_row };
  ColumnTree(const RowSequence& rows, Keep keep) : rows_(rows), keep_(keep) {}

  void set(int col, int slot);
  // The best slot of the columns from `first` on, -1 when they are empty.
  int best_from(int first) const;
  // Top-row tree: the columns from `first` on with a record above row `row`, left to right.
  void columns_above(int first, int row, std::vector<int>& out) const;
  // Bottom-row tree: the rightmost column with a record in row `row` or below, 0 when there is none.
  int rightmost_reaching(int row) const;

 private:
  int pick(int a, int b) const;
  void grow(int col);
  void collect(int node, int lo, int hi, int first, int row, std::vector<int>& out) const;

  const RowSequence& rows_;
  Keep keep_;
  int leaves_ = 0;  // a power of two; column c is leaf c - 1
  std::vector<int> tree_;
};

}  // namespace krw::wallchart
