/*
 * Finds records that share a cell by sorting (row, column, record) triples, which puts each cell's
 * records together in ascending record order, and chains each record to the next one of its cell.
 * next walks from each record along its chain, naming it with every later record of the cell, so
 * no pairs need to be stored.
 */
#include "krw/wallchart/layout/collisions.h"

#include <algorithm>
#include <tuple>

namespace krw::wallchart {

Collisions::Collisions(const ChartModel& chart)
    : next_in_cell_(static_cast<std::size_t>(chart.record_count()) + 2, 0) {
  std::vector<std::tuple<int, int, int>> cells;
  for (int n = 1; n <= chart.record_count(); ++n) {
    if (chart.on_chart(n)) cells.emplace_back(chart.row(n), chart.col(n), n);
  }
  std::sort(cells.begin(), cells.end());
  std::int64_t group = 1;
  // k runs one past the end so the last group is counted too; a group of g records adds g(g-1)/2
  // pairs, 4 records giving 6.
  for (std::size_t k = 1; k <= cells.size(); ++k) {
    const bool same = k < cells.size() && std::get<0>(cells[k]) == std::get<0>(cells[k - 1]) &&
                      std::get<1>(cells[k]) == std::get<1>(cells[k - 1]);
    if (same) {
      next_in_cell_[static_cast<std::size_t>(std::get<2>(cells[k - 1]))] = std::get<2>(cells[k]);
      ++group;
    } else {
      count_ += group * (group - 1) / 2;
      group = 1;
    }
  }
}

std::optional<std::pair<int, int>> Collisions::next() {
  const int last = static_cast<int>(next_in_cell_.size()) - 2;
  while (j_ == 0) {
    // Past the last record, i_ stays at N, so later calls keep returning nothing.
    if (++i_ > last) {
      i_ = last;
      return std::nullopt;
    }
    j_ = next_in_cell_[static_cast<std::size_t>(i_)];
  }
  const std::pair<int, int> pair{i_, j_};
  // j_ moves along i_'s chain and at 0 the next call goes on to record i_ + 1: a cell of 2, 5 and
  // 9 gives (2,5), (2,9), (5,9).
  j_ = next_in_cell_[static_cast<std::size_t>(j_)];
  return pair;
}

std::vector<std::pair<int, int>> all_collisions(const ChartModel& chart) {
  std::vector<std::pair<int, int>> pairs;
  Collisions c(chart);
  while (auto pair = c.next()) pairs.push_back(*pair);
  return pairs;
}

}  // namespace krw::wallchart
