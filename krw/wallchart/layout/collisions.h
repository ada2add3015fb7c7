#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "krw/wallchart/layout/chart_model.h"

namespace krw::wallchart {

// The records that stand in one cell, pair by pair in the order the check names them: by the lower
// record number, then the higher. Every pair of a cell is named, so a chart loaded from a file with many
// records in one cell has very many; they are handed out one at a time.
class Collisions {
 public:
  explicit Collisions(const ChartModel& chart);
  // The next pair (i, j), i < j, or nothing when all have been named.
  std::optional<std::pair<int, int>> next();
  std::int64_t count() const { return count_; }

 private:
  std::vector<int> next_in_cell_;  // the next higher record in the same cell, 0 for none
  int i_ = 0;
  int j_ = 0;
  std::int64_t count_ = 0;
};

// All pairs at once, for charts that have few.
std::vector<std::pair<int, int>> all_collisions(const ChartModel& chart);

}  // namespace krw::wallchart
