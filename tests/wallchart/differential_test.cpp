// The fast layout against the plain one on many made-up databases: every chart type, both spacings,
// optimizations from negative to large, with and without collapses, from several start persons, with and
// without tree marks.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "common/individual_record.h"
#include "common/link_check.h"
#include "krw/wallchart/layout/descendant_walk.h"
#include "krw/wallchart/layout/generate.h"
#include "testing/family_generator.h"
#include "tests/dbbuild/converted.h"
#include "tests/wallchart/family_shapes.h"
#include "tests/wallchart/layout_comparison.h"

namespace krw::wallchart::testing {
namespace {

// The three chart types every comparison below runs through.
constexpr ChartType kTypes[] = {ChartType::all_people, ChartType::descendants, ChartType::ancestors};

// Every option on the given database from the given start persons, with and without some marks.
void compare_all_options(const std::vector<common::IndividualRecord>& records, const std::vector<int>& starts,
                         std::uint64_t seed) {
  // Seeded, so a failing case can be rerun from the seed in its message.
  std::mt19937_64 random(seed);
  const int n = static_cast<int>(records.size());
  std::vector<int> marks;
  // One mark per 15 records, at least one: 40 records give 2 marks and 10 give 1. Marks are record
  // numbers 1..n and may repeat.
  for (int i = 0; i < std::max(1, n / 15); ++i)
    marks.push_back(1 + static_cast<int>(random() % static_cast<unsigned>(n)));
  // The same database once with no record ending a tree and once with the marks set, so tree ends
  // are compared on identical families.
  const FamilyLinks unmarked = links_of(records);
  const FamilyLinks marked = links_of(records, marks);
  // Each start gets 2 link tables × 3 types × 2 spacings × 5 optimizations × 2 collapse settings =
  // 120 comparisons; ASSERT_TRUE leaves the function at the first difference.
  for (int start : starts) {
    for (const FamilyLinks* links : {&unmarked, &marked}) {
      for (ChartType type : kTypes) {
        for (int spacing : {1, 2}) {
          for (int optimization : {-2, 0, 1, 4, 60}) {
            for (bool collapses : {false, true}) {
              ASSERT_TRUE(same_layouts(*links, start, {type, spacing, optimization, collapses}))
                  << "database of " << n << " records, seed " << seed;
            }
          }
        }
      }
    }
  }
}

TEST(Differential, MadeUpFamiliesOfEveryShape) {
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    FamilyShape shape;
    // Sizes run from 20 to 179: seed 1 gives 57 records and seed 5 gives 20 + 185 % 160 = 45.
    shape.records = 20 + static_cast<int>(seed * 37 % 160);
    shape.seed = seed;
    // depth_bias cycles through 0, 0.25, 0.5, 0.75 and 1, so both few long lines and many short
    // ones occur.
    shape.depth_bias = static_cast<double>(seed % 5) / 4.0;
    shape.most_children = 2 + static_cast<int>(seed % 4);
    shape.remarriages = 0.15;
    shape.cousin_marriages = seed % 3 == 0 ? 0.3 : 0.08;
    shape.missing_partners = 0.1;
    shape.married_in_pedigree = 0.4;
    MadeFamily made = make_family(shape);
    const auto& records = made.builder.records();
    // The made-up database must pass the link check before its layouts are compared.
    ASSERT_EQ(common::link_problems(common::encode_individual_file(records), made.people),
              std::vector<std::string>{});
    const int n = static_cast<int>(records.size());
    // n counts all records, so the halfway start may be an added record or a collapse copy;
    // made.people is the last first record.
    compare_all_options(records, {1, 1 + n / 2, made.people}, seed);
  }
}

TEST(Differential, FamiliesThroughTheDatabaseBuilder) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    // This is testing_support::FamilyShape, not this namespace's: these families are written as
    // files and converted by the database builder, with three people unlinked to the rest.
    testing_support::FamilyShape shape;
    shape.records = 60 + static_cast<int>(seed * 29);
    shape.seed = seed;
    shape.cousin_marriages = 0.3;
    shape.remarriages = 0.15;
    shape.missing_partners = 0.1;
    shape.unlinked = 3;
    const auto files = testing_support::generate_family(shape).files();
    const auto converted = dbbuild::testing::convert(files);
    ASSERT_TRUE(converted.ok) << converted.screen;
    const int n = converted.size();
    // For n = 89 the starts are 1, 29 and 84.
    compare_all_options(converted.records, {1, n / 3, n - 5}, seed);
  }
}

// Link tables of no family at all, with couples always in pairs: wherever the plain walks finish, the
// fast ones give the same, however strange the links.
TEST(Differential, ArbitraryLinksWithCouplesInPairs) {
  std::mt19937_64 random(7);
  int finished = 0;
  for (int round = 0; round < 400; ++round) {
    const int n = 1 + static_cast<int>(random() % 14);
    auto link = [&] {
      // Three links in ten point at a record from 0 to n, where 0 is no link; the rest are 0.
      return random() % 10 < 3 ? static_cast<int>(random() % static_cast<unsigned>(n + 1)) : 0;
    };
    std::vector<RecordLinks> records(static_cast<std::size_t>(n));
    for (RecordLinks& r : records) {
      // Fields in the order links_of fills them: father, spouse, main record, other marriage, next
      // sibling, first child, collapse link, ends tree. Spouse and collapse start empty, and one
      // record in eight ends a tree.
      r = {link(), 0, link(), link(), link(), link(), 0, random() % 8 == 0};
      if (random() % 10 == 0)
        r.collapse_link = static_cast<int>(random() % static_cast<unsigned>(2 * n + 1)) - n;
    }
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), random);
    // Consecutive shuffled records become couples linked to each other by 1-based number, so
    // spouse links always come in pairs; a third of the pairs stay single, and with odd n the last
    // record has no partner.
    for (std::size_t i = 0; i + 1 < order.size(); i += 2) {
      if (random() % 3 == 0) continue;
      records[static_cast<std::size_t>(order[i])].spouse = order[i + 1] + 1;
      records[static_cast<std::size_t>(order[i + 1])].spouse = order[i] + 1;
    }
    const FamilyLinks links(records);
    for (ChartType type : kTypes) {
      for (int spacing : {1, 2}) {
        for (int optimization : {-1, 0, 2, 50}) {
          for (bool collapses : {false, true}) {
            // A fresh start person is drawn for every combination.
            const int start = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
            // With false, a comparison passes when the plain walks do not finish on these links;
            // only finished plain layouts are compared with the fast one.
            ASSERT_TRUE(same_layouts(links, start, {type, spacing, optimization, collapses}, false))
                << "round " << round;
            ++finished;
          }
        }
      }
    }
  }
  // finished counts the comparisons that passed, whether or not the plain layout finished.
  EXPECT_GT(finished, 0);
}

TEST(Differential, ALargerFamilyWithTheDefaultOptions) {
  FamilyShape shape;
  shape.records = 1200;
  shape.seed = 99;
  MadeFamily made = make_family(shape);
  for (ChartType type : kTypes) {
    // Ancestor charts start from the last first record and the other types from the founder, all
    // with spacing 1, optimization 4 and collapses on.
    ASSERT_TRUE(same_layouts(links_of(made.builder.records()), type == ChartType::ancestors ? made.people : 1,
                             {type, 1, 4, true}));
  }
}

// The row optimization moves people up and down, never sideways.
TEST(RowOptimization, KeepsEveryColumn) {
  FamilyShape shape;
  shape.records = 400;
  shape.seed = 5;
  MadeFamily made = make_family(shape);
  const FamilyLinks links = links_of(made.builder.records());
  for (ChartType type : {ChartType::all_people, ChartType::descendants}) {
    const LayoutOptions options{type, 2, 4, true};
    // descendant_walk gives the placement before the row optimization, so equal columns mean the
    // optimization changed rows only; ancestor charts are not checked.
    EXPECT_EQ(generate_chart(links, 1, options).chart_col, descendant_walk(links, 1, options).chart_col);
  }
}

}  // namespace
}  // namespace krw::wallchart::testing
