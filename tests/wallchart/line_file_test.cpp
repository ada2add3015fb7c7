// The line file of charts set up by hand, drawn as text: | │, + ├, T ┬, 7 ┐, - ─, L └, J ┘, . blank.
#include <gtest/gtest.h>

#include <vector>

#include "krw/wallchart/layout/line_file.h"
#include "tests/wallchart/grid_text.h"
#include "tests/wallchart/plain_layout.h"

namespace krw::wallchart::testing {
namespace {

// Records 1 and 2 are a couple whose children are records 3, 4, ... `children` in turn.
std::vector<RecordLinks> couple_with_children(int records, int children) {
  // Record n sits at index n - 1, and each record starts its main-record chain at itself.
  std::vector<RecordLinks> links(static_cast<std::size_t>(records));
  for (int i = 1; i <= records; ++i) links[static_cast<std::size_t>(i - 1)].main_record = i;
  links[0].spouse = 2;
  links[1].spouse = 1;
  // Both parents carry first child 3, or 0 when there are no children.
  links[0].first_child = links[1].first_child = children > 0 ? 3 : 0;
  for (int c = 3; c < 3 + children; ++c) {
    // Only the father is set; the mother is reached through the father's spouse.
    links[static_cast<std::size_t>(c - 1)].father = 1;
    // The siblings form one chain ending in 0; three children give 3, 4, 5.
    links[static_cast<std::size_t>(c - 1)].next_sibling = c + 1 < 3 + children ? c + 1 : 0;
  }
  return links;
}

// The fast line file, after checking that the plain drawing gives the same bytes.
std::string lines_of(const ChartModel& chart, const std::vector<RecordLinks>& records, ChartType type) {
  const FamilyLinks links(records);
  const std::string bytes = draw_lines(chart, links, type).bytes();
  const PlainLines plain = plain_lines(chart, links, type);
  EXPECT_TRUE(plain.finished);
  // EXPECT rather than ASSERT, so the caller's own check still runs on the fast result.
  EXPECT_EQ(line_text(bytes, chart.max_col), line_text(plain.bytes, chart.max_col));
  return line_text(bytes, chart.max_col);
}

TEST(LineFile, AnOnlyChildBelowItsFather) {
  const ChartModel chart = chart_of(3, {{1, 1, 1}, {2, 1, 2}, {3, 2, 1}});
  // A single drop in the father's column is just a vertical; the child's row stays blank.
  EXPECT_EQ(lines_of(chart, couple_with_children(3, 1), ChartType::descendants), text_lines({"|.", ".."}));
}

TEST(LineFile, ThreeChildrenSpreadRightOfTheirFather) {
  const ChartModel chart = chart_of(5, {{1, 1, 1}, {2, 1, 2}, {3, 2, 1}, {4, 2, 3}, {5, 2, 5}});
  // The father in column 1 takes the junction, horizontals fill out to the widest child in column
  // 5, the middle child takes a tee and the widest a corner.
  EXPECT_EQ(lines_of(chart, couple_with_children(5, 3), ChartType::descendants),
            text_lines({"+-T-7", "....."}));
}

TEST(LineFile, AChildRowsBelowItsParentsHangsOnALine) {
  const ChartModel chart = chart_of(3, {{1, 1, 1}, {2, 1, 2}, {3, 4, 1}});
  // The drop is carried through rows 2 and 3, between the couple and the child in row 4.
  EXPECT_EQ(lines_of(chart, couple_with_children(3, 1), ChartType::descendants),
            text_lines({"|.", "|.", "|.", ".."}));
}

TEST(LineFile, AncestorsJoinBelowTheCoupleAboveTheirChild) {
  std::vector<RecordLinks> links = couple_with_children(3, 1);
  const ChartModel chart = chart_of(3, {{1, 1, 2}, {2, 1, 6}, {3, 2, 4}});
  // The corners in columns 2 and 6 are joined by horizontals, and the child's father being on the
  // chart puts a tee in column 4 of row 1.
  EXPECT_EQ(lines_of(chart, links, ChartType::ancestors), text_lines({".L-T-J", "......"}));
}

TEST(LineFile, EveryChildAndEveryOtherMarriageOfAChildGetsALine) {
  // Sixty children in one row, and the second marriage of child 3 (record 63) further right.
  const int children = 60;
  std::vector<RecordLinks> links = couple_with_children(63, children);
  // Record 63 is reached from child 3 through its main-record chain, not as a sibling.
  links[2].other_marriage = 63;
  links[62].main_record = 3;
  links[62].father = 1;
  std::vector<Box> boxes = {{1, 1, 1}, {2, 1, 2}, {63, 2, 62}};
  for (int c = 0; c < children; ++c) boxes.push_back({3 + c, 2, 1 + c});
  const std::string text = lines_of(chart_of(63, boxes), links, ChartType::descendants);
  // Children 4 to 62 take tees in columns 2 to 60, column 61 is filled, and record 63 takes the
  // corner as the widest.
  EXPECT_EQ(text, "+" + std::string(children - 1, 'T') + "-7\n" + std::string(62, '.') + "\n");
}

// A character written after a fill covers it, and a fill never covers a character, in whichever order
// the two couples come.
TEST(LineFile, FillsGoUnderCharactersWhicheverComesFirst) {
  for (bool wide_couple_first : {true, false}) {
    // Couples are drawn in record order, so swapping 1 and 4 swaps which couple writes first.
    const int wide = wide_couple_first ? 1 : 4;
    const int narrow = wide_couple_first ? 4 : 1;
    std::vector<RecordLinks> links(8);
    auto marry = [&](int a, int child_a, int child_b) {
      links[static_cast<std::size_t>(a - 1)].spouse = a + 1;
      links[static_cast<std::size_t>(a)].spouse = a;
      links[static_cast<std::size_t>(a - 1)].first_child = links[static_cast<std::size_t>(a)].first_child =
          child_a;
      links[static_cast<std::size_t>(child_a - 1)].next_sibling = child_b;
    };
    marry(wide, wide + 2, 7);
    marry(narrow, narrow + 2, 0);
    const ChartModel chart = chart_of(8, {{wide, 1, 1},
                                          {wide + 1, 1, 2},
                                          {wide + 2, 2, 1},
                                          {7, 2, 6},
                                          {narrow, 1, 3},
                                          {narrow + 1, 1, 4},
                                          {narrow + 2, 2, 4}});
    // The narrow couple's corner in column 4 survives the wide couple's fill in either order.
    EXPECT_EQ(lines_of(chart, links, ChartType::descendants), text_lines({"+--7-7", "......"}))
        << "wide couple first: " << wide_couple_first;
  }
}

TEST(LineFile, StrokesOutsideTheGridOfALoadedChartAreLeftOut) {
  // Record 3's father stands below it; record 4 lies in row -2 with a child in row 1.
  std::vector<RecordLinks> links = couple_with_children(5, 2);
  links[4].spouse = 0;
  const ChartModel chart = chart_of(5, {{1, 2, 1}, {2, 2, 3}, {3, 1, 1}, {4, -2, 2}, {5, 1, 2}});
  // The ancestor tees would fall in rows 0 and -3, so they are dropped.
  EXPECT_EQ(lines_of(chart, links, ChartType::ancestors), text_lines({"...", "L-J"}));
  // Both children stand above the couple's row, so no verticals are drawn.
  EXPECT_EQ(lines_of(chart, links, ChartType::descendants), text_lines({"...", "+7."}));
}

TEST(LineFile, RowsComeOneAtATimeUntilTheSinkHasEnough) {
  const ChartModel chart = chart_of(3, {{1, 1, 1}, {2, 1, 2}, {3, 4, 1}});
  const LineFile file = draw_lines(chart, FamilyLinks(couple_with_children(3, 1)), ChartType::descendants);
  // Four rows of two columns.
  EXPECT_EQ(file.size(), 8);
  int rows = 0;
  file.write_rows([&](std::string_view row) {
    EXPECT_EQ(row.size(), 2U);
    // Returning false after the second row stops the remaining two rows.
    return ++rows < 2;
  });
  EXPECT_EQ(rows, 2);
}

}  // namespace
}  // namespace krw::wallchart::testing
