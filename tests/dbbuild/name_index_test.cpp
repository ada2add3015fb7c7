/*
 * Checks how dbbuild ranks people for the name index. index_key builds a sort key from a person's
 * four name numbers, looked up in an encoded names file, followed by the birth year. index_bucket
 * puts a key in one of 27 buckets by its first character. index_order ranks keys by insertion and
 * calls back as each record is placed. One test runs the whole conversion and checks the resulting
 * index and its progress line on screen.
 */
#include <gtest/gtest.h>

#include "common/name_entry.h"
#include "dbbuild/name_index.h"
#include "testing/family_files.h"
#include "tests/dbbuild/converted.h"

namespace dbbuild::testing {
namespace {

using testing_support::FamilyFiles;

// Name numbers count from 1 into texts, so {1, 2, 3, 4} is Smith, John, Henry, Rev. The birth year
// is the date divided by 10000, so 18500315 gives 1850. An empty surname or first given name
// becomes ZZZ, and an empty second given name adds nothing. A year of 1000 or less, a negative
// date and a name number past the file (99 against ten names) all give 0 or an empty name.
TEST(NameIndex, KeyIsTheNamesInCapitalsThenTheBirthYear) {
  const std::vector<std::string> texts = {"Smith", "John",  "Henry",  "Rev",       "van Buren",
                                          "mary",  " Ann ", "O'Neil", "M\x81ller", "Jos\x82"};
  // Encoded once and shared by every case; index_key reads names out of these bytes by number.
  const std::vector<std::uint8_t> names = common::encode_names_file(texts);
  const struct {
    std::array<common::NameNumber, 4> surname_given1_given2_title;
    common::DateCode birth;
    const char* key;
  } cases[] = {
      {{1, 2, 3, 4}, 18500315, "SMITH JOHN HENRY  REV1850"},
      {{0, 0, 0, 0}, 0, "ZZZ ZZZ0"},
      {{5, 6, 0, 0}, 10000101, "VAN BUREN MARY0"},  // a year of 1000 or less is no year
      {{5, 6, 0, 0}, 10010000, "VAN BUREN MARY1001"},
      {{8, 0, 7, 0}, 0, "O'NEIL ZZZ ANN0"},  // blanks trimmed; an empty given name is ZZZ
      {{0, 2, 0, 4}, 0, "ZZZ JOHN  REV0"},
      {{0, 0, 0, 0}, -18500000, "ZZZ ZZZ0"},
      {{99, 2, 0, 0}, 0, "ZZZ JOHN0"},  // beyond the names file: empty
      // The top bit of every name byte is cleared: code page 437 letters become control codes.
      {{9, 10, 0, 0},
       19010000,
       "M\x01LLER JOS\x02"
       "1901"},
  };
  for (const auto& k : cases) {
    common::IndividualRecord r;
    r.surname = k.surname_given1_given2_title[0];
    r.given1 = k.surname_given1_given2_title[1];
    r.given2 = k.surname_given1_given2_title[2];
    r.title = k.surname_given1_given2_title[3];
    r.birth.date = k.birth;
    EXPECT_EQ(index_key(r, names), k.key);
  }
}

// A to Z take buckets 1 to 26. Digits, '@' just before 'A', '[' just after 'Z' and control bytes
// all fall into bucket 27.
TEST(NameIndex, LettersHaveTheirBucketsAndEverythingElseComesAfterZ) {
  const std::pair<std::string, int> cases[] = {{"ADAMS", 1}, {"BROWN", 2}, {"ZZZ ZZZ0", 26}, {"1ST", 27},
                                               {"[", 27},    {"\x01", 27}, {"@", 27}};
  for (const auto& [key, bucket] : cases) EXPECT_EQ(index_bucket(key), bucket) << key;
}

// The expected keys are ADAMS AMY0, SMITH JOHN0, SMITH JOHN1849, SMITH JOHN1850, SMITH JOHNNY0,
// YOUNG ZED0, ZZZ ZZZ0 and 1ST TOM0. A year of 0 sorts before 1849, and "JOHN0" before "JOHNNY0",
// because '0' sorts below '1' and 'N'. 1ST comes last since bucket 27 follows Z.
TEST(NameIndex, RanksFollowTheKeysWithBucketsInLetterOrder) {
  FamilyFiles f;
  const int first = f.person("Tom", "1st");
  const int smith1850 = f.person("John", "Smith", 'M', 18500101);
  const int nameless = f.person("", "");
  const int adams = f.person("amy", "adams", 'F');
  const int smith = f.person("John", "Smith");
  const int young = f.person("Zed", "Young");
  const int smith1849 = f.person("John", "Smith", 'M', 18491231);
  const int johnny = f.person("Johnny", "Smith");
  f.family(young, adams);
  const Converted c = convert(f.files());
  ASSERT_TRUE(c.ok);
  EXPECT_EQ(c.index(),
            (std::vector<int>{adams, smith, smith1849, smith1850, johnny, young, nameless, first}));
  EXPECT_NE(c.screen.find("Preparing index, please wait\n\nProcessing record:     8 of  8 \n"),
            std::string::npos)
      << c.screen;
}

// In mixed, KAY BO0 is first, the four LEE keys keep input order 1, 2, 4, 6, and "9" is last. It
// falls in bucket 27, although '9' sorts below 'K' as a byte.
TEST(NameIndex, EqualKeysGoWhereTheInsertionStepsPutThem) {
  // The search stops short of the end of a run of equal keys: the seventh lands before the sixth.
  const std::vector<std::string> same(7, "LEE ANN1900");
  EXPECT_EQ(index_order(same, [](int) {}), (std::vector<int>{1, 2, 3, 4, 5, 7, 6}));
  std::vector<std::string> mixed = {"LEE ANN1900", "LEE ANN1900", "KAY BO0",
                                    "LEE ANN1900", "9",           "LEE ANN1900"};
  EXPECT_EQ(index_order(mixed, [](int) {}), (std::vector<int>{3, 1, 2, 4, 6, 5}));
}

TEST(NameIndex, ReportsEachRecordAsItIsPlaced) {
  std::vector<int> placed;
  // Keys B, A, C rank 2, 1, 3, yet the callback gets 1, 2, 3: it reports records in input order as
  // each is placed, not by rank.
  index_order({"B", "A", "C"}, [&](int r) { placed.push_back(r); });
  EXPECT_EQ(placed, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace dbbuild::testing
