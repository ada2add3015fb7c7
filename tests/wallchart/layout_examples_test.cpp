// The layouts of small families, drawn as text, from the placement, the collapse additions and the row
// optimization; every case runs on the plain layout and on the fast one.
#include <gtest/gtest.h>

#include <vector>

#include "krw/wallchart/layout/descendant_walk.h"
#include "krw/wallchart/layout/generate.h"
#include "testing/family_builder.h"
#include "tests/wallchart/family_shapes.h"
#include "tests/wallchart/grid_text.h"
#include "tests/wallchart/plain_layout.h"

namespace krw::wallchart::testing {
namespace {

using testing_support::FamilyBuilder;

// Runs the plain layout with a non-fatal check that it finished; the chart is returned either way,
// so an unfinished run fails both this check and the grid comparison.
ChartModel plain_layout(const FamilyLinks& links, int start, const LayoutOptions& options) {
  PlainResult result = plain_generate(links, start, options);
  EXPECT_TRUE(result.finished);
  return result.chart;
}

// One layout under test: its name becomes the test-name suffix, and the function produces its
// chart.
struct Layout {
  const char* name;
  ChartModel (*generate)(const FamilyLinks&, int, const LayoutOptions&);
};

class Examples : public ::testing::TestWithParam<Layout> {
 protected:
  // Defaults: spacing 1, optimization 4, collapses off, no marks; marks reach the layout through
  // links_of.
  std::string grid(FamilyBuilder& family, int start, ChartType type, int spacing = 1, int optimization = 4,
                   bool collapses = false, const std::vector<int>& marked = {}) {
    const FamilyLinks links = links_of(family.records(), marked);
    return grid_text(GetParam().generate(links, start, {type, spacing, optimization, collapses}));
  }
};

// Persons 1..count, men at odd numbers.
void people(FamilyBuilder& f, int count) {
  // Names are "P1 /X/", "P2 /X/" and so on.
  for (int i = 1; i <= count; ++i) f.person("P" + std::to_string(i) + " /X/", i % 2 != 0 ? 'M' : 'F');
}

void sexes(FamilyBuilder& f, std::initializer_list<int> men, std::initializer_list<int> women) {
  // Overrides the sexes that people() set by parity.
  for (int m : men) f.record(static_cast<common::RecordNumber>(m)).sex = 'M';
  for (int w : women) f.record(static_cast<common::RecordNumber>(w)).sex = 'F';
}

using common::RecordNumber;

// A couple (1, 2) with children 3, 4, 5; 3 married to 6 with children 8 and 9; 4 married to 7 with 10.
FamilyBuilder three_children() {
  FamilyBuilder f;
  people(f, 10);
  // 4 and 7 are switched from their parity sexes so 4 is the husband of his marriage.
  f.record(3).sex = 'M';
  f.record(6).sex = 'F';
  f.record(4).sex = 'M';
  f.record(7).sex = 'F';
  f.marry(1, 2, {}, {3, 4, 5});
  f.marry(3, 6, {}, {8, 9});
  f.marry(4, 7, {}, {10});
  return f;
}

TEST_P(Examples, FirstChildrenGoBelowAndFurtherBranchesToTheRight) {
  FamilyBuilder f = three_children();
  // Each couple's children start under the husband's column; 4's family goes right of 3's, and 5
  // takes the next free column.
  EXPECT_EQ(grid(f, 1, ChartType::descendants),
            text_lines({"  1  2  .  .  .",  //
                        "  3  6  4  7  5",  //
                        "  8  9 10  .  ."}));
  // Spacing 2 leaves empty columns after each couple and between 8 and 9, so the chart widens from
  // 5 to 8 columns.
  EXPECT_EQ(grid(f, 1, ChartType::descendants, 2),
            text_lines({"  1  2  .  .  .  .  .  .",  //
                        "  3  6  .  .  4  7  .  5",  //
                        "  8  .  9  . 10  .  .  ."}));
  // All people from grandchild 8 is expected to match descendants from the founder.
  EXPECT_EQ(grid(f, 8, ChartType::all_people), grid(f, 1, ChartType::descendants));
}

TEST_P(Examples, HorizontalOptimizationInsertsRowsOnlyAsFarAsAllowed) {
  FamilyBuilder f;
  people(f, 11);
  f.record(4).sex = 'M';
  f.record(11).sex = 'F';
  f.marry(1, 2, {}, {3, 4});
  f.marry(3, 5, {}, {6, 7, 8, 9});
  f.marry(4, 11, {}, {10});
  // With optimization 4, 4 and 11 sit on an inserted row above 3's, so 10 fits beside 3's children
  // and the chart is 4 columns wide.
  EXPECT_EQ(grid(f, 1, ChartType::descendants, 1, 4),
            text_lines({"  1  2  .  .",  //
                        "  .  .  4 11",  //
                        "  3  5 10  .",  //
                        "  6  7  8  9"}));
  // 0 and a negative value give the same wider, 6-column layout with no inserted row.
  for (int optimization : {0, -5}) {
    EXPECT_EQ(grid(f, 1, ChartType::descendants, 1, optimization),
              text_lines({"  1  2  .  .  .  .",  //
                          "  3  5  .  .  4 11",  //
                          "  6  7  8  9 10  ."}));
  }
}

// Start person 1 (married to 2) has children 3 and 4; 3 marries 5 and then 6, the second marriage in
// record 7.
FamilyBuilder first_child_married_twice() {
  FamilyBuilder f;
  people(f, 6);
  f.record(3).sex = 'M';
  f.record(5).sex = 'F';
  f.marry(1, 2, {}, {3, 4});
  f.marry(3, 5);
  // 3 is already married, so this second marriage makes record 7.
  f.marry(3, 6);
  return f;
}

TEST_P(Examples, AMarkedFirstChildPassesToItsOtherMarriagesThenToTheNextChild) {
  FamilyBuilder f = first_child_married_twice();
  // With 3 marked, his second-marriage record 7 stands in his place beside 6, and sibling 4
  // follows; his first wife 5 is not shown.
  EXPECT_EQ(grid(f, 1, ChartType::descendants, 1, 4, false, {3}),
            text_lines({"  1  2  .",  //
                        "  7  6  4"}));
  // With 7 marked as well, only 4 remains under the couple.
  EXPECT_EQ(grid(f, 1, ChartType::descendants, 1, 4, false, {3, 7}),
            text_lines({"  1  2",  //
                        "  4  ."}));
}

TEST_P(Examples, OnlyAllPeopleShowsTheStartPersonsSiblingsOtherMarriagesAndParents) {
  FamilyBuilder f;
  people(f, 6);
  f.record(3).sex = 'F';
  f.marry(2, 3, {}, {1, 4});
  f.marry(1, 5);
  f.marry(1, 6);  // record 7
  f.record(2).sex = 'M';
  // Descendants from 1 shows only 1 and his first wife 5.
  EXPECT_EQ(grid(f, 1, ChartType::descendants), text_lines({"  1  5"}));
  // All people adds the parents above, 1's second marriage (record 7 with 6) and his sibling 4.
  EXPECT_EQ(grid(f, 1, ChartType::all_people),
            text_lines({"  2  3  .  .  .",  //
                        "  1  5  7  6  4"}));
}

// Start person 1 with parents 2 and 3; 2's parents are 4 and 5, 3's are 6 and 7.
FamilyBuilder pedigree() {
  FamilyBuilder f;
  people(f, 7);
  f.record(2).sex = 'M';
  f.record(3).sex = 'F';
  f.marry(2, 3, {}, {1});
  f.marry(4, 5, {}, {2});
  f.marry(6, 7, {}, {3});
  return f;
}

TEST_P(Examples, AncestorsStandAboveWithEveryChildCentredBetweenItsParents) {
  FamilyBuilder f = pedigree();
  // Each child stands between its parents: 2 between 4 and 5, 3 between 6 and 7, and 1 in the
  // fourth column, between 2 in the second and 3 in the fifth.
  EXPECT_EQ(grid(f, 1, ChartType::ancestors),
            text_lines({"  4  .  5  6  .  7",  //
                        "  .  2  .  .  3  .",  //
                        "  .  .  .  1  .  ."}));
  // Spacing 2 adds a column between the two grandparent couples, giving 7 columns.
  EXPECT_EQ(grid(f, 1, ChartType::ancestors, 2),
            text_lines({"  4  .  5  .  6  .  7",  //
                        "  .  2  .  .  .  3  .",  //
                        "  .  .  .  1  .  .  ."}));
  // A marked father is placed; his parents are not.
  EXPECT_EQ(grid(f, 1, ChartType::ancestors, 1, 4, false, {2}),
            text_lines({"  .  6  .  7",  //
                        "  2  .  3  .",  //
                        "  .  1  .  ."}));
}

TEST_P(Examples, ADatabaseOfOneRecordIsOneBoxInEveryChartType) {
  FamilyBuilder f;
  f.person("Only /One/", 'M');
  // Each chart type gives the same single box.
  for (ChartType type : {ChartType::all_people, ChartType::descendants, ChartType::ancestors}) {
    EXPECT_EQ(grid(f, 1, type), text_lines({"  1"}));
  }
}

// Start person 1 and 2 have son 3, who with 4 has daughters 5 and 6; 5 married 7 and had 8, and is split
// into record 5 (with her parents) and the collapse copy 9 (with her marriage).
FamilyBuilder granddaughter_split() {
  FamilyBuilder f;
  people(f, 8);
  f.record(3).sex = 'M';
  f.record(4).sex = 'F';
  f.record(5).sex = 'F';
  f.record(7).sex = 'M';
  f.marry(1, 2, {}, {3});
  f.marry(3, 4, {}, {5, 6});
  f.marry(7, 5, {}, {8});
  // The split makes the collapse copy record 9.
  f.split(5);
  return f;
}

TEST_P(Examples, ACollapseCopyGoesRightOfItsRowAndTheRowsBelowAndItsFamilyFollows) {
  FamilyBuilder f = granddaughter_split();
  // With collapses, copy 9 stands right of 5 and 6 with husband 7 beside it, and child 8 goes
  // below the copy.
  EXPECT_EQ(grid(f, 1, ChartType::descendants, 1, 4, true),
            text_lines({"  1  2  .  .",  //
                        "  3  4  .  .",  //
                        "  5  6  9  7",  //
                        "  .  .  8  ."}));
  // Without collapses, the copy and its family are absent and the chart has three rows.
  EXPECT_EQ(grid(f, 1, ChartType::descendants, 1, 4, false), text_lines({"  1  2",  //
                                                                         "  3  4",  //
                                                                         "  5  6"}));
  // The all-people chart is expected to ignore the collapse option here.
  EXPECT_EQ(grid(f, 1, ChartType::all_people, 1, 4, true), grid(f, 1, ChartType::all_people, 1, 4, false));
}

// 3 married 4, whose record for that marriage is the collapse copy 8; her split record 4 keeps her
// parents 5 and 6 and her sister 7.
TEST_P(Examples, ASplitRecordJoinsItsCopyOnTheChartUnlessTheCopyIsMarked) {
  FamilyBuilder f;
  people(f, 7);
  sexes(f, {3, 5}, {4, 6});
  f.marry(1, 2, {}, {3});
  f.marry(5, 6, {}, {4, 7});
  f.marry(3, 4);
  // The split makes the collapse copy record 8, which keeps the marriage to 3.
  f.split(4);
  // With collapses, split record 4 and her sister 7 come in right of copy 8; the parents 5 and 6
  // are not placed.
  EXPECT_EQ(grid(f, 1, ChartType::descendants, 1, 4, true), text_lines({"  1  2  .  .",  //
                                                                        "  3  8  4  7"}));
  const std::string without = text_lines({"  1  2",  //
                                          "  3  8"});
  EXPECT_EQ(grid(f, 1, ChartType::descendants, 1, 4, false), without);
  // Marking the copy gives the same chart as having collapses off.
  EXPECT_EQ(grid(f, 1, ChartType::descendants, 1, 4, true, {8}), without);
}

TEST_P(Examples, TheRowOptimizationRaisesAPersonWhoseColumnsAreFree) {
  FamilyBuilder f;
  people(f, 11);
  // 4, 5 and 9 are made husbands and 6, 7 and 10 wives of their marriages.
  sexes(f, {4, 5, 9}, {6, 7, 10});
  f.marry(1, 2, {}, {3, 4, 5});
  f.marry(4, 6, {}, {8, 9});
  f.marry(9, 10);
  f.marry(5, 7, {}, {11});
  // 4 and 6 stay below, as 11 stands in their children's columns.
  EXPECT_EQ(grid(f, 1, ChartType::descendants),
            text_lines({"  1  2  .  .  .",  //
                        "  3  .  .  5  7",  //
                        "  .  4  6 11  .",  //
                        "  .  8  9 10  ."}));
}

// Every Examples case runs twice, under the suffixes plain and fast.
INSTANTIATE_TEST_SUITE_P(BothLayouts, Examples,
                         ::testing::Values(Layout{"plain", &plain_layout}, Layout{"fast", &generate_chart}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Placement, LeavesThe3ToTheRowOptimization) {
  FamilyBuilder f;
  people(f, 11);
  sexes(f, {4, 5, 9}, {6, 7, 10});
  f.marry(1, 2, {}, {3, 4, 5});
  f.marry(4, 6, {}, {8, 9});
  f.marry(9, 10);
  f.marry(5, 7, {}, {11});
  const FamilyLinks links = links_of(f.records());
  // Placement alone puts 3 on the third row beside 4 and 6; in the Examples case above, the row
  // optimization raises 3 to the second row.
  EXPECT_EQ(grid_text(descendant_walk(links, 1, {ChartType::descendants, 1, 4, false})),
            text_lines({"  1  2  .  .  .",  //
                        "  .  .  .  5  7",  //
                        "  3  4  6 11  .",  //
                        "  .  8  9 10  ."}));
}

}  // namespace
}  // namespace krw::wallchart::testing
