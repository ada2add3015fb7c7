// The tests' family builder writes what dbbuild writes: the same family, described once for the builder
// and once as intermediate files for dbbuild, gives the same INDIVGED.KRW and NAMES.KRW.
#include <gtest/gtest.h>

#include "common/link_check.h"
#include "common/name_entry.h"
#include "testing/family_builder.h"
#include "testing/family_files.h"
#include "tests/dbbuild/converted.h"

namespace dbbuild::testing {
namespace {

using common::link_problems;

using testing_support::FamilyBuilder;
using testing_support::FamilyFiles;

common::Place place(FamilyFiles& f, std::initializer_list<const char*> levels) {
  common::Place p;
  std::size_t i = 0;
  for (const char* level : levels) p.level[i++] = f.name(level);
  return p;
}

std::vector<std::uint8_t> built_database(FamilyBuilder& b) {
  b.rank_index();
  return common::encode_individual_file(b.records());
}

// Adam marries Bea in Leeds, their children are Carl and Dina; Adam marries Cora later in York.
TEST(FamilyBuilder, WritesTheFilesDbbuildWritesForTheSameFamily) {
  FamilyBuilder b;
  const auto adam = b.person("Adam John /Fern/", 'M', {.birth = 18400101, .birth_place = "Leeds, Yorkshire"});
  const auto bea = b.person("Bea /Gale/", 'F', {.birth = 18420202});
  const auto cora = b.person("Cora /Hill/", 'F', {.death = 19010101, .death_place = "York"});
  const auto carl = b.person("Carl /Fern/", 'M', {.birth = 18650303});
  const auto dina = b.person("Dina /Fern/", 'F');
  b.marry(adam, bea, {18640404, "Leeds, Yorkshire"}, {carl, dina});
  b.marry(adam, cora, {18800505, "York"});

  FamilyFiles f;
  const int a = f.person("Adam John", "Fern", 'M', 18400101);
  f.record(a).birth.place = place(f, {"Leeds", "Yorkshire"});
  const int e = f.person("Bea", "Gale", 'F', 18420202);
  const int c = f.person("Cora", "Hill", 'F');
  f.record(c).death = {19010101, place(f, {"York"})};
  const int k1 = f.person("Carl", "Fern", 'M', 18650303);
  const int k2 = f.person("Dina", "Fern", 'F');
  f.family(a, e, {k1, k2}, 18640404, place(f, {"Leeds", "Yorkshire"}));
  f.family(a, c, {}, 18800505, place(f, {"York"}));

  const Converted converted = convert(f.files());
  ASSERT_TRUE(converted.ok) << converted.screen;
  const auto database = built_database(b);
  EXPECT_EQ(database, converted.bytes);
  EXPECT_EQ(common::encode_names_file(b.names()), f.files().names);
  EXPECT_EQ(link_problems(database, f.people()), std::vector<std::string>{});
}

// A wife that dbbuild has to add, and cousins whose marriage splits a record: the records agree but for
// their index ranks, as the builder ranks the added wife, who has no name, first and dbbuild last.
TEST(FamilyBuilder, AddedSpousesAndCollapseCopiesAreDbbuildsToo) {
  FamilyBuilder b;
  const auto george = b.person("George /Root/", 'M');
  const auto gina = b.person("Gina /Root/", 'F');
  const auto alan = b.person("Alan /Root/", 'M');
  const auto beth = b.person("Beth /Root/", 'F');
  const auto anna = b.person("Anna /Wood/", 'F');
  const auto bert = b.person("Bert /Hill/", 'M');
  const auto sam = b.person("Sam /Root/", 'M');
  const auto dora = b.person("Dora /Hill/", 'F');
  const auto ed = b.person("Ed /Lone/", 'M');
  b.marry(george, gina, {}, {alan, beth});
  b.marry(alan, anna, {}, {sam});
  const auto bert_and_beth = b.marry(bert, beth, {}, {dora});
  b.marry(sam, dora);
  b.marry(ed, 0);
  b.split(bert_and_beth.wife);

  FamilyFiles f = testing_support::cousin_marriage();
  const int lone = f.person("Ed", "Lone");
  f.family(lone, 0);

  const Converted converted = convert(f.files());
  ASSERT_TRUE(converted.ok) << converted.screen;
  const auto database = built_database(b);
  EXPECT_EQ(link_problems(database, f.people()), std::vector<std::string>{});
  ASSERT_EQ(static_cast<int>(b.records().size()), converted.size());
  for (int r = 1; r <= converted.size(); ++r) {
    common::IndividualRecord built = b.record(static_cast<common::RecordNumber>(r));
    built.index_rank = converted[r].index_rank;
    EXPECT_EQ(built, converted[r]) << "record " << r;
  }
  EXPECT_EQ(common::encode_names_file(b.names()), f.files().names);
}

}  // namespace
}  // namespace dbbuild::testing
