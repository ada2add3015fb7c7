/*
 * Tests Collisions, which finds pairs of on-chart records that share a cell. The pairs are checked
 * as a full list and by stepping with next() and count(), and compared against the brute-force
 * plain_collisions over random charts.
 */
#include "krw/wallchart/layout/collisions.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "tests/wallchart/plain_layout.h"

namespace krw::wallchart {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// cells[i] becomes record i + 1, since index 0 of the chart is unused.
ChartModel chart_of(const std::vector<std::pair<int, int>>& cells) {
  ChartModel chart(static_cast<int>(cells.size()));
  for (std::size_t n = 1; n <= cells.size(); ++n) {
    chart.chart_row[n] = cells[n - 1].first;
    chart.chart_col[n] = cells[n - 1].second;
  }
  recount(chart);
  return chart;
}

TEST(Collisions, EveryPairOfACellLowerRecordFirst) {
  // Records 1 and 3 share a cell, and 4, 5 and 6 another; 7 is not on the chart though its column is set.
  const ChartModel chart = chart_of({{2, 2}, {1, 1}, {2, 2}, {3, 3}, {3, 3}, {3, 3}, {0, 3}});
  // Pairs are ordered by the lower record and then the higher. Record 7 is at row 0, so it is
  // never paired.
  EXPECT_EQ(all_collisions(chart), (Pairs{{1, 3}, {4, 5}, {4, 6}, {5, 6}}));
  EXPECT_EQ(Collisions(chart).count(), 4);
}

TEST(Collisions, NoneOnAChartWithoutShared) {
  Collisions none(chart_of({{1, 1}, {1, 2}, {2, 1}}));
  // next() keeps returning false after the end.
  EXPECT_FALSE(none.next());
  EXPECT_FALSE(none.next());
  EXPECT_EQ(none.count(), 0);
}

TEST(Collisions, SameAsCheckingEveryPair) {
  std::mt19937 random(3);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::pair<int, int>> cells(1 + random() % 30);
    // Rows from -1 to 2 and columns from 0 to 2 bring in off-chart, negative and zero cells. The
    // fixed seed makes every run repeat the same charts.
    for (auto& c : cells) c = {static_cast<int>(random() % 4) - 1, static_cast<int>(random() % 3)};
    const ChartModel chart = chart_of(cells);
    EXPECT_EQ(all_collisions(chart), testing::plain_collisions(chart));
  }
}

}  // namespace
}  // namespace krw::wallchart
