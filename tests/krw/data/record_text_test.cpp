/*
 * Checks the fixed-width texts built from records. Dates are always eleven characters, years four
 * and month abbreviations three. Places are joined from their comma-separated levels, and full
 * names are fitted to a given width. The place and name tests add people with a FamilyBuilder and
 * read them back through a Database opened from the encoded files.
 */
#include "krw/data/record_text.h"

#include <gtest/gtest.h>

#include "common/name_entry.h"
#include "testing/family_builder.h"

namespace krw::data {
namespace {

TEST(DateText, ElevenCharactersForEveryKindOfDate) {
  // Codes read as year, month and day digits, so 18500315 gives "15 Mar 1850". A zero day or month
  // leaves its place blank, years up to 999 and the code 10000000 show no year, and month 13 drops
  // the month.
  const std::pair<common::DateCode, std::string> cases[] = {
      {18500315, "15 Mar 1850"}, {18500300, "   Mar 1850"}, {18500000, "       1850"},
      {0, "           "},        {17890704, " 4 Jul 1789"}, {9990101, " 1 Jan     "},
      {10000000, "           "}, {10010000, "       1001"}, {18501300, "       1850"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(date_text(code), text) << code;
  // Damaged codes keep the width that the screens rely on.
  for (common::DateCode damaged : {123456789, -5, -18500315})
    EXPECT_EQ(date_text(damaged).size(), 11u) << damaged;
  EXPECT_EQ(year_text(18500315), "1850");
  EXPECT_EQ(year_text(9990101), "    ");
  EXPECT_EQ(year_text(0), "    ");
  EXPECT_EQ(month_abbrev(5), "May");
  EXPECT_EQ(month_abbrev(13), "   ");
}

class NamedDatabase : public ::testing::Test {
 protected:
  Database open() {
    return Database(common::encode_individual_file(family.records()),
                    common::encode_names_file(family.names()));
  }
  testing_support::FamilyBuilder family;
};

TEST_F(NamedDatabase, PlaceTextJoinsTheLevelsThatHaveText) {
  const auto springfield = family.person("A /B/", 'M', {.birth_place = "Springfield,,Illinois"});
  const auto boston = family.person("C /D/", 'M', {.birth_place = "Boston, Suffolk, Massachusetts"});
  const auto leading = family.person("E /F/", 'M', {.birth_place = ",London,England"});
  // Four sixteen-letter levels joined by ", " would take 4*16+3*2 = 70 characters; the expected
  // size of 64 shows the text is cut there.
  const auto longest = family.person(
      "G /H/", 'M', {.birth_place = "Abcdefghijklmnop,Abcdefghijklmnop,Abcdefghijklmnop,Abcdefghijklmnop"});
  const Database db = open();
  EXPECT_EQ(place_text(db, db.read_record(springfield).birth.place), "Springfield, Illinois");
  EXPECT_EQ(place_text(db, db.read_record(boston).birth.place), "Boston, Suffolk, Massachusetts");
  EXPECT_EQ(place_text(db, db.read_record(leading).birth.place), "London, England");
  EXPECT_EQ(place_text(db, db.read_record(longest).birth.place).size(), 64u);
  EXPECT_EQ(place_text(db, common::Place{}), "");
  // A place whose level numbers are negative or past the names file gives an empty text, like an
  // empty place.
  EXPECT_EQ(place_text(db, common::Place{{-3, 999, 0, 0}}), "");
}

// The surname is upper-cased and the result is padded or cut to the width. A name that does not
// fit loses its second given name before anything is cut, so Mary with a sixteen-letter middle
// name fits in 20.
TEST_F(NamedDatabase, FullNameFitsTheWidthDroppingTheSecondGivenNameFirst) {
  const auto mary = family.person("Mary Ann /Smith/", 'F');
  const auto long_second = family.person("Mary Abcdefghijklmnop /Smith/", 'F');
  const auto titled = family.person("John /M\x81ller/", 'M', {.title = "Sir"});
  const auto no_surname = family.person("Pocahontas", 'F');
  const auto cut =
      family.person("Abcdefghijklmnop Abcdefghijklmnop /Abcdefghijklmnop/", 'M', {.title = "Earl"});
  const Database db = open();
  EXPECT_EQ(full_name(db, db.read_record(mary), 33), "Mary Ann SMITH" + std::string(19, ' '));
  EXPECT_EQ(full_name(db, db.read_record(long_second), 20), "Mary SMITH          ");
  EXPECT_EQ(full_name(db, db.read_record(titled), 20), "John M\x9ALLER Sir     ");
  EXPECT_EQ(full_name(db, db.read_record(no_surname), 12), "Pocahontas  ");
  // Even without the second given name, "Abcdefghijklmnop ABCDEFGHIJKLMNOP Earl" is 38 characters,
  // so it is cut to the first 30 and the title is lost.
  EXPECT_EQ(full_name(db, db.read_record(cut), 30), "Abcdefghijklmnop ABCDEFGHIJKLM");
  EXPECT_EQ(full_name(db, IndividualRecord{}, 5), "     ");
  EXPECT_EQ(surname_line(db, db.read_record(titled)), "M\x9ALLER Sir");
}

}  // namespace
}  // namespace krw::data
