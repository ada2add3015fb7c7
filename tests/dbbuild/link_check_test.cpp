#include <gtest/gtest.h>

#include <functional>

#include "common/individual_record.h"
#include "common/link_check.h"
#include "testing/family_files.h"
#include "tests/dbbuild/converted.h"

namespace dbbuild::testing {
namespace {

using common::link_problems;
using common::range_problems;

using testing_support::cousin_marriage;
using testing_support::FamilyFiles;

using common::IndividualRecord;

// Cousins who marry, Alan married twice: first records 1 to 9, Alan's second record 10, Beth split at 4
// with her collapse copy at 11.
Converted cousins() {
  FamilyFiles f = cousin_marriage();
  f.family(3, f.person("Amy", "Second", 'F'));
  return convert(f.files());
}

TEST(LinkCheck, ASoundDatabaseHasNoProblems) {
  const Converted c = cousins();
  ASSERT_TRUE(c.ok);
  ASSERT_EQ(c.size(), 11);
  EXPECT_EQ(range_problems(c.bytes), std::vector<std::string>{});
  EXPECT_EQ(link_problems(c.bytes, 9), std::vector<std::string>{});
  EXPECT_EQ(link_problems(c.bytes), std::vector<std::string>{});  // the first records found alone
}

// The checker must notice each kind of fault, or tests that rely on it prove nothing.
TEST(LinkCheck, FindsEachBrokenRule) {
  const struct {
    const char* what;
    std::function<void(std::vector<IndividualRecord>&)> breaks;
    bool range;
    const char* reported;
  } cases[] = {
      {"link past the end", [](auto& r) { r[0].father = 12; }, true, "father 12 is outside the file"},
      {"negative link", [](auto& r) { r[2].spouse = -1; }, true, "spouse -1 is outside the file"},
      {"collapse link past the end", [](auto& r) { r[3].collapse_link = 40; }, true,
       "collapse_link is outside"},
      {"repeated index rank", [](auto& r) { r[1].index_rank = r[0].index_rank; }, true, "index_rank"},
      {"index rank 0", [](auto& r) { r[5].index_rank = 0; }, true, "index_rank 0"},
      {"one-sided couple", [](auto& r) { r[4].spouse = 1; }, false, "does not point back"},
      {"couple with two marriages", [](auto& r) { r[0].marriage.date = 18000000; }, false,
       "differs in marriage"},
      {"first record of someone else", [](auto& r) { r[6].main_record = 3; }, false, "own main_record"},
      {"other marriages in a circle", [](auto& r) { r[9].other_marriage = 3; }, false, "circle"},
      {"record off its person's chain", [](auto& r) { r[2].other_marriage = 0; }, false, "not on the chain"},
      {"other-marriage record of another person", [](auto& r) { r[9].given1 = 1; }, false,
       "differs from its first"},
      {"children in a circle", [](auto& r) { r[2].next_sibling = 3; }, false, "children run in a circle"},
      {"child with a stranger for a father", [](auto& r) { r[6].father = 2; }, false, "is not of the couple"},
      {"copy that lost its split record", [](auto& r) { r[3].collapse_link = 0; }, false,
       "does not point back"},
      {"split record that kept its spouse", [](auto& r) { r[3].spouse = 6; }, false, "keeps a spouse"},
      {"copy with a father", [](auto& r) { r[10].father = 1; }, false, "keeps parents"},
      {"added record after a copy",
       [](auto& r) {
         std::swap(r[9], r[10]);
         r[10].collapse_link = 0;
       },
       false, "after the collapse copies"},
  };
  const Converted sound = cousins();
  ASSERT_TRUE(sound.ok);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<IndividualRecord> records = sound.records;
    k.breaks(records);
    const std::vector<std::uint8_t> bytes = common::encode_individual_file(records);
    const auto problems = link_problems(bytes, 9);
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.find(k.reported) != std::string::npos;
    });
    EXPECT_TRUE(found) << (problems.empty() ? std::string("no problem found") : problems.front());
    EXPECT_EQ(range_problems(bytes).empty(), !k.range);
    // Without the number of first records the damage is found all the same, if maybe by another rule.
    EXPECT_NE(link_problems(bytes), std::vector<std::string>{});
  }
  std::vector<std::uint8_t> cut = sound.bytes;
  cut.pop_back();
  EXPECT_NE(range_problems(cut), std::vector<std::string>{});
}

// Links that run through the whole file from every record: each chain of other marriages and each list of
// children is walked once, and the problems found are the first thousand, not one for every step of every
// walk (which would be more than a billion).
TEST(LinkCheck, LinksThroughTheWholeFileFromEveryRecordAreWalkedOnce) {
  std::vector<IndividualRecord> records(32767);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto n = static_cast<std::int16_t>(i + 1);
    IndividualRecord& r = records[i];
    r.main_record = n;
    r.index_rank = n;
    r.other_marriage = static_cast<std::int16_t>(i + 2 <= records.size() ? i + 2 : 0);
    r.next_sibling = r.other_marriage;
    r.first_child = 1;
    r.spouse = 1;
  }
  const std::vector<std::uint8_t> bytes = common::encode_individual_file(records);
  const auto problems = link_problems(bytes);
  EXPECT_FALSE(problems.empty());
  EXPECT_LE(problems.size(), 1000u);
}

}  // namespace
}  // namespace dbbuild::testing
