/*
 * A segment tree over columns 1..leaves_: each leaf holds a slot or -1 for none, and each inner
 * node the slot that pick prefers of its two children, by the row rows_ gives it, the top or the
 * bottom one as keep_ says. Node 1 is the root, node i's children are 2i and 2i+1, and leaves
 * start at index leaves_. Setting a column past the last leaf doubles the tree; queries find the
 * preferred slot from a column rightward, list columns with a slot above a row, and find the
 * rightmost column whose slot reaches a row.
 */
#include "krw/wallchart/layout/column_tree.h"

#include <algorithm>

namespace krw::wallchart {
namespace {

// The index of column c's leaf in a tree of `leaves` leaves.
std::size_t leaf(int leaves, int c) {
  // With 64 leaves, column 1 is index 64 and column 64 is index 127.
  return static_cast<std::size_t>(leaves) + static_cast<std::size_t>(c) - 1;
}

}  // namespace

int ColumnTree::pick(int a, int b) const {
  // -1 marks an empty leaf or subtree, so an empty side yields the other.
  if (a < 0) return b;
  if (b < 0) return a;
  const bool a_first = rows_.row_of(a) <= rows_.row_of(b);
  // On equal rows, top_row mode returns a and the other mode returns b.
  return (keep_ == Keep::top_row) == a_first ? a : b;
}

void ColumnTree::grow(int col) {
  // Leaf counts are powers of two from 64 up: setting column 100 on an empty tree makes 128
  // leaves.
  int leaves = std::max(leaves_, 64);
  while (leaves < col) leaves *= 2;
  if (leaves == leaves_) return;
  std::vector<int> tree(2 * static_cast<std::size_t>(leaves), -1);
  for (int c = 1; c <= leaves_; ++c) tree[leaf(leaves, c)] = tree_[leaf(leaves_, c)];
  // Inner nodes are rebuilt bottom-up from the copied leaves, the root last.
  for (std::size_t i = static_cast<std::size_t>(leaves) - 1; i >= 1; --i)
    tree[i] = pick(tree[2 * i], tree[2 * i + 1]);
  tree_ = std::move(tree);
  leaves_ = leaves;
}

void ColumnTree::set(int col, int slot) {
  if (col < 1) return;
  if (col > leaves_) grow(col);
  std::size_t i = leaf(leaves_, col);
  tree_[i] = slot;
  // Only the leaf's ancestors are recomputed, up to the root.
  for (i /= 2; i >= 1; i /= 2) tree_[i] = pick(tree_[2 * i], tree_[2 * i + 1]);
}

int ColumnTree::best_from(int first) const {
  first = std::max(first, 1);
  if (first > leaves_) return -1;
  int best = -1;
  std::size_t lo = leaf(leaves_, first);
  // A half-open range over leaves first..leaves_: an odd lo is a right child whose parent reaches
  // left of the range, so it is taken alone and lo steps past it; an odd hi likewise takes its
  // left neighbour.
  std::size_t hi = leaf(leaves_, leaves_) + 1;  // one past the last leaf
  while (lo < hi) {
    if ((lo & 1U) != 0) best = pick(best, tree_[lo++]);
    if ((hi & 1U) != 0) best = pick(best, tree_[--hi]);
    lo /= 2;
    hi /= 2;
  }
  return best;
}

void ColumnTree::collect(int node, int lo, int hi, int first, int row, std::vector<int>& out) const {
  const int slot = tree_[static_cast<std::size_t>(node)];
  // A subtree is skipped whole when it lies left of first, is empty, or its preferred slot is not
  // above row; the skip relies on each node holding its subtree's topmost slot, as in top_row
  // mode.
  if (hi < first || slot < 0 || rows_.row_of(slot) >= row) return;
  if (lo == hi) {
    out.push_back(lo);
    return;
  }
  const int mid = (lo + hi) / 2;
  collect(2 * node, lo, mid, first, row, out);
  collect(2 * node + 1, mid + 1, hi, first, row, out);
}

void ColumnTree::columns_above(int first, int row, std::vector<int>& out) const {
  if (leaves_ > 0) collect(1, 1, leaves_, first, row, out);
}

int ColumnTree::rightmost_reaching(int row) const {
  if (leaves_ == 0) return 0;
  auto reaches = [&](std::size_t node) { return tree_[node] >= 0 && rows_.row_of(tree_[node]) >= row; };
  if (!reaches(1)) return 0;
  std::size_t node = 1;
  while (node < static_cast<std::size_t>(leaves_)) node = reaches(2 * node + 1) ? 2 * node + 1 : 2 * node;
  // Leaf index leaves_ is column 1.
  return static_cast<int>(node - static_cast<std::size_t>(leaves_)) + 1;
}

}  // namespace krw::wallchart
