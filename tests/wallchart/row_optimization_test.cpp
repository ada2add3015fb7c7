// The row optimization on charts set up by hand, on the plain version and the fast one.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "krw/wallchart/layout/row_optimization.h"
#include "tests/wallchart/grid_text.h"
#include "tests/wallchart/plain_layout.h"

namespace krw::wallchart::testing {
namespace {

// Record `child`'s father is `father`; records `a` and `b` are a couple.
void father_of(std::vector<RecordLinks>& r, int child, int father) {
  r[static_cast<std::size_t>(child - 1)].father = father;
}
void couple(std::vector<RecordLinks>& r, int a, int b, int first_child = 0) {
  r[static_cast<std::size_t>(a - 1)].spouse = b;
  r[static_cast<std::size_t>(b - 1)].spouse = a;
  r[static_cast<std::size_t>(a - 1)].first_child = first_child;
  r[static_cast<std::size_t>(b - 1)].first_child = first_child;
}

struct Optimizer {
  const char* name;
  ChartModel (*run)(const ChartModel&, const FamilyLinks&, int);
};

ChartModel plain(const ChartModel& chart, const FamilyLinks& links, int spacing) {
  const PlainResult result = plain_optimize_rows(chart, links, spacing);
  EXPECT_TRUE(result.finished);
  return result.chart;
}

ChartModel fast(const ChartModel& chart, const FamilyLinks& links, int spacing) {
  ChartModel out = chart;
  optimize_rows(out, links, spacing);
  return out;
}

class RowOptimization : public ::testing::TestWithParam<Optimizer> {
 protected:
  std::string optimized(const ChartModel& chart, const std::vector<RecordLinks>& links, int spacing = 1) {
    ChartModel out = GetParam().run(chart, FamilyLinks(links), spacing);
    recount(out);
    return grid_text(out);
  }
};

TEST_P(RowOptimization, ARecordWithNothingToRiseToStays) {
  std::vector<RecordLinks> links(2);
  const ChartModel chart = chart_of(2, {{1, 1, 1}, {2, 3, 5}});
  EXPECT_EQ(optimized(chart, links), grid_text(chart));
}

TEST_P(RowOptimization, ACoupleRisesNoHigherThanABoxInItsChildrensColumns) {
  // 1 is the father of 2; 2 and 3 have children 4 and 5; 6 stands in the children's columns.
  std::vector<RecordLinks> links(6);
  father_of(links, 2, 1);
  couple(links, 2, 3, 4);
  father_of(links, 4, 2);
  father_of(links, 5, 2);
  links[3].next_sibling = 5;
  const ChartModel chart = chart_of(6, {{1, 1, 1}, {2, 4, 1}, {3, 4, 2}, {4, 5, 1}, {5, 5, 3}, {6, 3, 3}});
  EXPECT_EQ(optimized(chart, links), text_lines({"  1  .  .",  //
                                                 "  .  .  .",  //
                                                 "  2  3  6",  //
                                                 "  4  .  5"}));
}

TEST_P(RowOptimization, WithSpacingACoupleKeepsAwayFromABoxBesideIt) {
  // 1 is the father of 2, who is married to 3; 4 stands just left of the couple's columns in row 2.
  std::vector<RecordLinks> links(4);
  father_of(links, 2, 1);
  couple(links, 2, 3);
  const std::vector<std::tuple<int, int, std::vector<std::string_view>>> cases = {
      {1, 4, {"  .  .  1  .", "  .  4  2  3"}},
      {2, 4, {"  .  .  1  .", "  .  4  .  .", "  .  .  2  3"}},
      {2, 3, {"  .  .  1  .", "  .  4  .  .", "  .  .  2  3"}},
  };
  for (const auto& [spacing, row, expected] : cases) {
    const ChartModel chart = chart_of(4, {{1, 1, 3}, {2, row, 3}, {3, row, 4}, {4, 2, 2}});
    std::string want;
    for (std::string_view line : expected) want += std::string(line) + "\n";
    EXPECT_EQ(optimized(chart, links, spacing), want) << "spacing " << spacing << ", row " << row;
  }
}

TEST_P(RowOptimization, TheSpouseMovesWithTheRecordWhereverItStood) {
  std::vector<RecordLinks> links(3);
  father_of(links, 2, 1);
  couple(links, 2, 3);
  const ChartModel chart = chart_of(3, {{1, 1, 1}, {2, 3, 1}, {3, 5, 4}});
  EXPECT_EQ(optimized(chart, links), text_lines({"  1  .  .  .",  //
                                                 "  2  .  .  3"}));
}

TEST_P(RowOptimization, ALineFromAFatherLeftOfTheRecordToAChildRightOfItHoldsItDown) {
  // 4's father 1 stands in row 1, but the line from 6 (row 3, column 1) down to its child 5 (column 5)
  // passes 4's column: 4 rises to row 4 only, and 5 follows its father up to there.
  std::vector<RecordLinks> links(6);
  father_of(links, 4, 1);
  father_of(links, 5, 6);
  const ChartModel chart = chart_of(6, {{1, 1, 3}, {6, 3, 1}, {4, 5, 3}, {5, 6, 5}});
  EXPECT_EQ(optimized(chart, links), text_lines({"  .  .  1  .  .",  //
                                                 "  .  .  .  .  .",  //
                                                 "  6  .  .  .  .",  //
                                                 "  .  .  4  .  5"}));
}

INSTANTIATE_TEST_SUITE_P(BothOptimizers, RowOptimization,
                         ::testing::Values(Optimizer{"plain", &plain}, Optimizer{"fast", &fast}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace krw::wallchart::testing
