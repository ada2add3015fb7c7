/*
 * Checks that build_tables gives pages to couples in record order and links a person's main record
 * with their other-marriage record. It also checks how fetch_record merges a split person's two
 * records. Finally, it checks that the record count is rounded and that damaged links never reach
 * outside the file.
 */
#include "krw/data/tables.h"

#include <gtest/gtest.h>

#include "common/name_entry.h"
#include "testing/family_builder.h"

namespace krw::data {
namespace {

Database database_of(testing_support::FamilyBuilder& family) {
  return Database(common::encode_individual_file(family.records()),
                  common::encode_names_file(family.names()));
}

TEST(Tables, PagesAreGivenToCouplesInRecordOrder) {
  testing_support::FamilyBuilder f;
  const auto single = f.person("Ann /Alone/", 'F');
  const auto tom = f.person("Tom /Two/", 'M');
  const auto eve = f.person("Eve /First/", 'F');
  const auto ida = f.person("Ida /Second/", 'F');
  f.marry(tom, eve);
  const auto second = f.marry(tom, ida);  // Tom's other-marriage record comes after all first records
  const Database db = database_of(f);
  const Tables t = build_tables(db);
  // A person without a spouse gets page 0. Tom and Eve take page 1, and Ida shares page 2 with
  // Tom's other-marriage record rather than with Tom's own.
  EXPECT_EQ(t.page_table[single], 0);
  EXPECT_EQ(t.page_table[tom], 1);
  EXPECT_EQ(t.page_table[eve], 1);
  EXPECT_EQ(t.page_table[ida], 2);
  EXPECT_EQ(t.page_table[second.husband], 2);
  EXPECT_EQ(t.last_page, 2);
  EXPECT_EQ(t.first_record_of_page(1), tom);
  EXPECT_EQ(t.first_record_of_page(2), ida);
  EXPECT_EQ(t.other_marriage_table[tom], second.husband);
  EXPECT_EQ(t.main_record_table[second.husband], tom);
}

TEST(Tables, BothRecordsOfASplitPersonLeadToTheFamilyOfTheCopy) {
  testing_support::FamilyBuilder f;
  const auto father = f.person("Adam /Root/", 'M');
  const auto mother = f.person("Beth /Root/", 'F');
  const auto son = f.person("Carl /Root/", 'M');
  const auto sister = f.person("Dora /Root/", 'F');
  const auto wife = f.person("Erin /Wed/", 'F');
  const auto grandchild = f.person("Finn /Root/", 'M');
  f.marry(father, mother, {}, {son, sister});
  f.marry(son, wife, {18700000, ""}, {grandchild});
  const auto copy = f.split(son);
  const Database db = database_of(f);
  const Tables t = build_tables(db);
  // Adam and Beth take page 1, so the son, his copy and the wife all share page 2.
  EXPECT_EQ(t.page_table[son], 2);
  EXPECT_EQ(t.page_table[copy], 2);
  EXPECT_EQ(t.page_table[wife], 2);

  // fetch_record merges a split person: either record shows the copy's wife and child with the
  // son's parents. The grandchild's raw record still names the copy as father.
  const IndividualRecord split = fetch_record(db, son);
  EXPECT_EQ(split.spouse, wife);
  EXPECT_EQ(split.first_child, grandchild);
  EXPECT_EQ(split.father, father);
  const IndividualRecord copied = fetch_record(db, copy);
  EXPECT_EQ(copied.father, father);
  EXPECT_EQ(copied.next_sibling, sister);
  EXPECT_EQ(copied.main_record, son);
  EXPECT_EQ(copied.spouse, wife);
  EXPECT_EQ(db.read_record(grandchild).father, copy);
}

TEST(Tables, RecordCountIsRoundedAndDamagedLinksStayInside) {
  testing_support::FamilyBuilder f;
  for (int i = 0; i < 10; ++i) f.person("X /Y/", 'M');
  auto bytes = common::encode_individual_file(f.records());
  bytes.resize(bytes.size() + 60, 0);
  // Ten records plus 60 zero bytes count as 11, while 54 extra bytes count as 10, so a partial
  // record at the end is dropped.
  EXPECT_EQ(Database(bytes, {}).record_count(), 11);
  bytes.resize(bytes.size() - 6, 0);  // 54 extra bytes round down
  EXPECT_EQ(Database(bytes, {}).record_count(), 10);

  // Links that point outside 1..N, at themselves, or take over the entries of earlier pages.
  f.record(1).spouse = 2;
  f.record(2).spouse = 1;
  f.record(3).spouse = 32000;
  f.record(3).collapse_link = -32768;
  f.record(4).spouse = 4;
  f.record(5).spouse = 1;
  f.record(6).spouse = 2;
  f.record(7).father = -5;
  f.record(8).other_marriage = 11;
  const Database db = database_of(f);
  const Tables t = build_tables(db);
  // Record 3's spouse lies past the end, so it is alone on page 2, and record 4, married to
  // itself, gets page 3. Records 5 and 6 point back at 1 and 2 and make pages 4 and 5.
  EXPECT_EQ(t.page_table[3], 2);
  EXPECT_EQ(t.page_table[32000], 0);
  EXPECT_EQ(t.page_table[4], 3);
  EXPECT_EQ(t.last_page, 5);
  // Records 1 and 2 were taken over by the pages of 5 and 6: page 1 has no record left.
  EXPECT_EQ(t.first_record_of_page(1), 0);
  EXPECT_EQ(t.first_record_of_page(4), 1);
  EXPECT_EQ(t.first_record_of_page(99), 0);
  EXPECT_EQ(fetch_record(db, 3).spouse, 32000);  // a collapse link outside the file is not followed
  // Record 0 and one past the last read as an empty record.
  EXPECT_EQ(db.read_record(0), IndividualRecord{});
  EXPECT_EQ(db.read_record(11), IndividualRecord{});
}

}  // namespace
}  // namespace krw::data
