// Databases that break the link rules, and very deep ones: every layout ends, in bounded time, with a
// sound chart, where the plain walks could only go on for ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "krw/wallchart/layout/collisions.h"
#include "krw/wallchart/layout/generate.h"
#include "krw/wallchart/layout/line_file.h"
#include "testing/family_builder.h"
#include "tests/wallchart/chart_invariants.h"
#include "tests/wallchart/family_shapes.h"
#include "tests/wallchart/plain_layout.h"

namespace krw::wallchart::testing {
namespace {

constexpr ChartType kTypes[] = {ChartType::all_people, ChartType::descendants, ChartType::ancestors};

// Lays the database out in every way and checks the chart, its collisions and its line file.
void lay_out_every_way(const FamilyLinks& links) {
  for (int start = 1; start <= links.record_count(); ++start) {
    for (ChartType type : kTypes) {
      for (int spacing : {1, 2}) {
        for (bool collapses : {false, true}) {
          const ChartModel chart = generate_chart(links, start, {type, spacing, 3, collapses});
          ASSERT_EQ(chart_faults(chart), "") << "start " << start << ", type " << static_cast<int>(type);
          EXPECT_TRUE(chart.on_chart(start));
          Collisions collisions(chart);
          std::int64_t named = 0;
          while (collisions.next()) ++named;
          EXPECT_EQ(named, collisions.count());
          EXPECT_EQ(draw_lines(chart, links, type).bytes().size(),
                    static_cast<std::size_t>(chart.max_row) * static_cast<std::size_t>(chart.max_col));
        }
      }
    }
  }
}

RecordLinks couple_record(int spouse, int father = 0, int first_child = 0, int next_sibling = 0) {
  RecordLinks r;
  r.spouse = spouse;
  r.father = father;
  r.first_child = first_child;
  r.next_sibling = next_sibling;
  return r;
}

struct Damage {
  const char* what;
  std::vector<RecordLinks> records;
  bool plain_loops;  // the plain layout cannot finish for some start and chart type
};

class DamagedDatabases : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDatabases, LayOutIntoSoundCharts) {
  const FamilyLinks links(GetParam().records);
  lay_out_every_way(links);
  bool plain_finishes = true;
  for (int start = 1; start <= links.record_count(); ++start) {
    for (ChartType type : kTypes)
      plain_finishes = plain_finishes && plain_generate(links, start, {type}).finished;
  }
  EXPECT_EQ(plain_finishes, !GetParam().plain_loops);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedDatabases,
    ::testing::Values(
        // Two men, each the other's father, each married: an ancestry that goes round.
        Damage{
            "fathers_in_a_circle",
            {couple_record(3, 2, 2), couple_record(4, 1, 1), couple_record(1, 0, 2), couple_record(2, 0, 1)},
            true},
        // A couple whose first child is the husband himself.
        Damage{"own_first_child", {couple_record(2, 1, 1), couple_record(1, 0, 1)}, true},
        // Children whose sibling list goes round.
        Damage{"siblings_in_a_circle",
               {couple_record(2, 0, 3), couple_record(1, 0, 3), couple_record(0, 1, 0, 4),
                couple_record(0, 1, 0, 3)},
               true},
        // A marriage chain that goes round.
        Damage{
            "marriages_in_a_circle",
            {{0, 3, 2, 2, 0, 0, 0, false}, {0, 4, 1, 1, 0, 0, 0, false}, couple_record(1), couple_record(2)},
            true},
        // A father without a wife, a record that is its own spouse, collapse links to nowhere useful.
        Damage{"father_without_wife",
               {couple_record(0, 2),
                couple_record(0, 0, 1),
                {0, 3, 0, 0, 0, 0, 3, false},
                {0, 0, 0, 0, 0, 0, -1, false}},
               false},
        // Links to records outside the file.
        Damage{"links_outside_the_file",
               {{9, 9, 9, 9, 9, 9, 9, false}, {-4, 1, 0, 0, 0, 7, -7, false}, couple_record(0, 1)},
               false}),
    [](const auto& p) { return std::string(p.param.what); });

// Brother and sister marry in every generation: every ancestor is reached along two lines, and the
// number of ways up doubles with every generation.
TEST(DamagedDatabases, APedigreeOfSiblingMarriagesEndsInBoundedTime) {
  testing_support::FamilyBuilder f;
  const int generations = 40;
  for (int g = 0; g < generations; ++g) {
    f.person("Brother /Line/", 'M');
    f.person("Sister /Line/", 'F');
  }
  for (int g = 0; g + 1 < generations; ++g) {
    f.marry(static_cast<common::RecordNumber>(2 * g + 1), static_cast<common::RecordNumber>(2 * g + 2), {},
            {static_cast<common::RecordNumber>(2 * g + 3), static_cast<common::RecordNumber>(2 * g + 4)});
  }
  f.marry(2 * generations - 1, 2 * generations);
  const FamilyLinks links = links_of(f.records());
  const int bottom = 2 * generations - 1;
  for (ChartType type : {ChartType::all_people, ChartType::ancestors}) {
    EXPECT_FALSE(plain_generate(links, bottom, {type}).finished);
    const ChartModel chart = generate_chart(links, bottom, {type});
    EXPECT_EQ(chart_faults(chart), "");
    EXPECT_TRUE(chart.on_chart(1));
  }
}

// One man and his wife in every generation, each man the only child of the couple above.
FamilyLinks chain(int generations) {
  testing_support::FamilyBuilder f;
  for (int g = 0; g < generations; ++g) {
    f.person("Son /Line/", 'M');
    f.person("Wife /Married/", 'F');
  }
  for (int g = 1; g < generations; ++g) {
    f.marry(static_cast<common::RecordNumber>(2 * g - 1), static_cast<common::RecordNumber>(2 * g), {},
            {static_cast<common::RecordNumber>(2 * g + 1)});
  }
  f.marry(static_cast<common::RecordNumber>(2 * generations - 1),
          static_cast<common::RecordNumber>(2 * generations));
  return links_of(f.records());
}

// The man of generation g is record 2g - 1, his wife 2g: down the first column, wife beside him; up the
// pedigree on a diagonal, each wife two columns right of her husband.
TEST(DeepDatabases, ChainsOfSixteenThousandGenerationsNeedNoDeepStack) {
  const int generations = 16000;
  const FamilyLinks links = chain(generations);
  const int bottom = 2 * generations - 1;
  for (const auto& [type, start] : {std::pair{ChartType::descendants, 1}, std::pair{ChartType::all_people, 1},
                                    std::pair{ChartType::all_people, bottom}}) {
    const ChartModel chart = generate_chart(links, start, {type, 2, 4, true});
    ASSERT_EQ(chart.max_row, generations);
    for (int g = 1; g <= generations; ++g) {
      ASSERT_EQ(chart.row(2 * g - 1), g);
      ASSERT_EQ(chart.col(2 * g - 1), 1);
      ASSERT_EQ(chart.row(2 * g), g);
      ASSERT_EQ(chart.col(2 * g), 2);
    }
  }
  const ChartModel pedigree = generate_chart(links, bottom, {ChartType::ancestors});
  ASSERT_EQ(pedigree.max_row, generations);
  ASSERT_EQ(pedigree.max_col, generations + 1);
  for (int g = 1; g < generations; ++g) {
    ASSERT_EQ(pedigree.row(2 * g - 1), g);
    ASSERT_EQ(pedigree.col(2 * g - 1), g);
    ASSERT_EQ(pedigree.row(2 * g), g);
    ASSERT_EQ(pedigree.col(2 * g), g + 2);
  }
  EXPECT_EQ(pedigree.row(bottom), generations);
  EXPECT_EQ(pedigree.col(bottom), generations);
}

// The same chains, short enough for the plain layout, give the same charts.
TEST(DeepDatabases, ShortChainsMatchThePlainLayout) {
  const FamilyLinks links = chain(40);
  for (ChartType type : kTypes) {
    for (int start : {1, 79}) {
      const PlainResult plain = plain_generate(links, start, {type});
      ASSERT_TRUE(plain.finished);
      EXPECT_EQ(generate_chart(links, start, {type}), plain.chart);
    }
  }
}

}  // namespace
}  // namespace krw::wallchart::testing
