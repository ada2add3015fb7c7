/*
 * Tests build_database through convert: each test describes people and families with FamilyFiles,
 * converts them in memory, and checks the fields of the resulting records. The records are
 * numbered from 1 in the order person() was called. Records that the conversion adds come after
 * the people, in the order the families are read. expect_sound ties each test to link_problems,
 * which gets the count of people so it can tell first records from added ones. The last test
 * checks where the 16-bit record numbers run out.
 */
#include <gtest/gtest.h>

#include "common/link_check.h"
#include "testing/family_files.h"
#include "tests/dbbuild/converted.h"

namespace dbbuild::testing {
namespace {

using common::link_problems;

using testing_support::FamilyFiles;

using common::Event;
using common::IndividualRecord;

// Fails the test if the conversion failed, printing its screen text. It also fails if
// link_problems, given how many records are people rather than added ones, finds any broken link.
void expect_sound(const Converted& c, int people) {
  ASSERT_TRUE(c.ok) << c.screen;
  EXPECT_EQ(link_problems(c.bytes, people), std::vector<std::string>{});
}

TEST(RecordBuilder, FirstRecordsCarryThePersonAndTheFirstMarriage) {
  FamilyFiles f;
  const int john = f.person("John Henry", "Smith", 'm', 18200315, "Rev");
  const int mary = f.person("Mary", "Brown", 'f', 18220101);
  const int ann = f.person("Ann", "Smith", 'F', 18500600);
  const int tom = f.person("Tom", "Hill", 'x');
  auto& p = f.record(john);
  // A place has four levels, each a name number or 0 for empty; each event here fills a different
  // level, so every level is shown to be copied.
  p.birth.place = {{f.name("Leeds"), 0, f.name("England"), 0}};
  p.christening = {18200401, {{f.name("Leeds"), 0, 0, 0}}};
  p.death = {18901231, {{0, f.name("York"), 0, 0}}};
  p.burial = {18910102, {{0, 0, 0, f.name("UK")}}};
  // The whole event, with its place, is written straight onto the first marriage entry after
  // files(), so both husband and wife must carry it unchanged.
  const Event married{18450600, {{f.name("Hull"), 0, 0, 0}}};
  f.family(john, mary, {ann}, married.date);
  const IntermediateFiles files = [&] {
    auto out = f.files();
    out.marriages[0].marriage = married;
    return out;
  }();
  const Converted c = convert(files);
  // Four people and four records: John and Mary have each other, and no spouse is added for the
  // unmarried Tom.
  expect_sound(c, 4);
  ASSERT_EQ(c.size(), 4);

  const IndividualRecord& r = c[john];
  EXPECT_EQ(r.surname, p.surname);
  EXPECT_EQ(r.given1, p.given1);
  EXPECT_EQ(r.given2, p.given2);
  // "John Henry" fills two given-name fields, so the third stays empty.
  EXPECT_EQ(r.given3, 0);
  EXPECT_EQ(r.title, p.title);
  // The lower-case 'm' passed in comes back as 'M'.
  EXPECT_EQ(r.sex, 'M');
  EXPECT_EQ(r.birth, p.birth);
  EXPECT_EQ(r.christening, p.christening);
  EXPECT_EQ(r.death, p.death);
  EXPECT_EQ(r.burial, p.burial);
  EXPECT_EQ(r.marriage, married);
  EXPECT_EQ(r.spouse, mary);
  // A first record names itself as its main record; one marriage leaves other_marriage 0, and with
  // no cycle collapse_link stays 0.
  EXPECT_EQ(r.main_record, john);
  EXPECT_EQ(r.first_child, ann);
  EXPECT_EQ(r.father, 0);
  EXPECT_EQ(r.other_marriage, 0);
  EXPECT_EQ(r.collapse_link, 0);
  EXPECT_EQ(c[mary].sex, 'F');
  EXPECT_EQ(c[mary].spouse, john);
  EXPECT_EQ(c[mary].marriage, married);
  EXPECT_EQ(c[mary].first_child, ann);

  // A child and an unmarried person have no marriage of their own; any other sex byte is kept, in capitals.
  EXPECT_EQ(c[ann].father, john);
  EXPECT_EQ(c[ann].marriage, Event{});
  EXPECT_EQ(c[ann].spouse, 0);
  EXPECT_EQ(c[tom].sex, 'X');
  EXPECT_EQ(c[tom].main_record, tom);
  EXPECT_EQ(c[tom].father, 0);
  // Fields no program of the suite fills stay zero.
  for (int n = 1; n <= c.size(); ++n) {
    // Copied rather than bound to a reference to check the fields left zero on every record, added
    // or not.
    IndividualRecord zeroed = c[n];
    EXPECT_EQ(zeroed.last_update, 0);
    EXPECT_EQ(zeroed.reserved, 0);
    EXPECT_EQ(zeroed.lds_baptism, decltype(zeroed.lds_baptism){});
    EXPECT_EQ(zeroed.lds_endowment, decltype(zeroed.lds_endowment){});
    EXPECT_EQ(zeroed.lds_sealing_parents, decltype(zeroed.lds_sealing_parents){});
    EXPECT_EQ(zeroed.lds_sealing_spouse, decltype(zeroed.lds_sealing_spouse){});
  }
}

TEST(RecordBuilder, FurtherMarriagesOfHusbandsAndWivesGetRecordsAtTheEndInFamilyOrder) {
  FamilyFiles f;
  const int adam = f.person("Adam", "Ash");
  const int beth = f.person("Beth", "Birch", 'F');
  const int cora = f.person("Cora", "Cedar", 'F');
  const int dina = f.person("Dina", "Dale", 'F');
  const int earl = f.person("Earl", "Elm");
  const int k1 = f.person("Kid", "Ash");
  const int k2 = f.person("Kay", "Ash", 'F');
  const int k3 = f.person("Kit", "Elm");
  const int k4 = f.person("Kim", "Elm", 'F');
  const int k5 = f.person("Ken", "Ash");
  // Four families in file order: Adam appears three times and Cora twice, so each later appearance
  // needs a new record after the 10 people.
  f.family(adam, beth, {k1}, 18400000);
  f.family(adam, cora, {k2}, 18450000);
  f.family(earl, cora, {k3, k4}, 18500000);
  f.family(adam, dina, {k5}, 18550000);
  const Converted c = convert(f.files());
  expect_sound(c, 10);
  // Three added records, one for each repeat marriage: Adam's second and third and Cora's second.
  EXPECT_NE(c.screen.find("\nAdded  3  people due to other marriages or missing spouses\n"),
            std::string::npos);
  ASSERT_EQ(c.size(), 13);

  // Adam's second marriage is record 11, Cora's second record 12, Adam's third 13.
  EXPECT_EQ(c.marriages(adam), (std::vector<int>{adam, 11, 13}));
  EXPECT_EQ(c.marriages(cora), (std::vector<int>{cora, 12}));
  // Starting from any record of Adam gives the same chain, because the walk begins at main_record.
  EXPECT_EQ(c.marriages(13), (std::vector<int>{adam, 11, 13}));
  // Each couple pairs the records used for that marriage, e.g. Earl with Cora's record 12, not her
  // first record.
  const std::pair<int, int> couples[] = {{adam, beth}, {11, cora}, {earl, 12}, {13, dina}};
  for (const auto& [husband, wife] : couples) {
    EXPECT_EQ(c[husband].spouse, wife);
    EXPECT_EQ(c[wife].spouse, husband);
  }
  EXPECT_EQ(c[11].marriage.date, 18450000);
  EXPECT_EQ(c[12].marriage.date, 18500000);
  // An other-marriage record is its person in all but the marriage.
  EXPECT_EQ(c[11].given1, c[adam].given1);
  EXPECT_EQ(c[11].main_record, adam);
  EXPECT_EQ(c[12].sex, 'F');
  EXPECT_EQ(c[12].main_record, cora);
  // Each child names the husband's record of its own marriage.
  EXPECT_EQ(c[k1].father, adam);
  // Kay's parents married in the second family, whose husband is Adam's record 11, not record 1.
  EXPECT_EQ(c[k2].father, 11);
  EXPECT_EQ(c[k3].father, earl);
  EXPECT_EQ(c[k4].father, earl);
  EXPECT_EQ(c[k5].father, 13);
  // Cora's second family comes in file order through her other-marriage record.
  EXPECT_EQ(c.children(12), (std::vector<int>{k3, k4}));
  EXPECT_EQ(c.children(earl), (std::vector<int>{k3, k4}));
  EXPECT_EQ(c.children(11), (std::vector<int>{k2}));
}

TEST(RecordBuilder, MissingPartnersAreAddedAndAnAddedHusbandIsTheFather) {
  FamilyFiles f;
  const int hal = f.person("Hal", "Hope");
  const int h1 = f.person("Hugh", "Hope");
  const int h2 = f.person("Hope", "Hope", 'F');
  const int wyn = f.person("Wyn", "West", 'F');
  const int w1 = f.person("Walt", "West");
  const int w2 = f.person("Wren", "West", 'F');
  const int orphan = f.person("Otto", "Orr");
  // A 0 partner means none is given, so the conversion must create one.
  f.family(hal, 0, {h1, h2});
  f.family(0, wyn, {w1, w2});
  f.family(0, 0, {orphan});
  const Converted c = convert(f.files());
  expect_sound(c, 7);
  EXPECT_NE(c.screen.find("\nAdded  4  people due to other marriages or missing spouses\n"),
            std::string::npos);
  ASSERT_EQ(c.size(), 11);

  // Added spouses follow the people in the order the families are processed.
  const struct {
    int record;
    char sex;
    int spouse;
  } added[] = {{8, 'F', hal}, {9, 'M', wyn}, {10, 'M', 11}, {11, 'F', 10}};
  for (const auto& a : added) {
    SCOPED_TRACE(a.record);
    const IndividualRecord& r = c[a.record];
    EXPECT_EQ(r.sex, a.sex);
    EXPECT_EQ(r.spouse, a.spouse);
    EXPECT_EQ(r.main_record, a.record);
    EXPECT_EQ(r.surname, 0);
    EXPECT_EQ(r.given1, 0);
    EXPECT_EQ(r.birth, Event{});
    EXPECT_EQ(r.father, 0);
  }
  // Without a wife the children keep the husband; without a husband the added one becomes their father.
  EXPECT_EQ(c.children(hal), (std::vector<int>{h1, h2}));
  EXPECT_EQ(c[h1].father, hal);
  EXPECT_EQ(c.children(9), (std::vector<int>{w1, w2}));
  EXPECT_EQ(c[w1].father, 9);
  EXPECT_EQ(c[w2].father, 9);
  // Otto's family had neither parent, so the added husband, record 10, becomes his father.
  EXPECT_EQ(c[orphan].father, 10);
}

TEST(RecordBuilder, ChildrenComeInFileOrderThroughAWifeOfSexF) {
  const struct {
    char husband;
    char wife;
    bool file_order;
  } cases[] = {
      {'M', 'F', true},
      {'M', 'M', false},
      {'M', 'U', false},
      // A husband of sex "F" turns them round in the wife's place...
      {'F', 'M', true},
      // ...and with two, the second turns them back.
      {'F', 'F', false},
  };
  for (const auto& k : cases) {
    // Each case is labelled by its two sex bytes, e.g. "MU".
    SCOPED_TRACE(std::string(1, k.husband) + k.wife);
    FamilyFiles f;
    const int h = f.person("H", "X", k.husband);
    const int w = f.person("W", "X", k.wife);
    const int a = f.person("A", "X");
    const int b = f.person("B", "X");
    const int d = f.person("D", "X");
    f.family(h, w, {a, b, d});
    const Converted c = convert(f.files());
    ASSERT_TRUE(c.ok);
    // The children come in file order only when exactly one of the two sex bytes is 'F'. Otherwise
    // the list is reversed, e.g. 'M' and 'U' give d, b, a.
    const std::vector<int> expected = k.file_order ? std::vector<int>{a, b, d} : std::vector<int>{d, b, a};
    EXPECT_EQ(c.children(h), expected);
    EXPECT_EQ(c.children(w), expected);
  }
}

TEST(RecordBuilder, EveryRecordOfAChildKeepsItsFatherAndNextSibling) {
  FamilyFiles f;
  const int dad = f.person("Dad", "Oak");
  const int mum = f.person("Mum", "Oak", 'F');
  const int a = f.person("Abe", "Oak");
  const int b = f.person("Bob", "Oak");
  const int d = f.person("Dan", "Oak");
  const int w1 = f.person("Wilma", "Pine", 'F');
  const int w2 = f.person("Wendy", "Fir", 'F');
  f.family(dad, mum, {a, b, d});
  f.family(b, w1);
  f.family(b, w2);
  const Converted c = convert(f.files());
  expect_sound(c, 7);
  ASSERT_EQ(c.marriages(b).size(), 2u);
  // Bob's second record, added for his marriage to Wendy.
  const int later = c.marriages(b)[1];
  EXPECT_EQ(c[b].next_sibling, d);
  // The added record keeps Bob's place among his siblings, so a walk of the children can pass
  // through either of his records.
  EXPECT_EQ(c[later].next_sibling, d);
  EXPECT_EQ(c[later].father, dad);
  EXPECT_EQ(c.children(dad), (std::vector<int>{a, b, d}));
}

// A family of more children than any list of fixed length would hold keeps them all, in order.
TEST(RecordBuilder, AFamilyOfAnySizeKeepsItsOrder) {
  FamilyFiles f;
  const int dad = f.person("Dad", "Large");
  const int mum = f.person("Mum", "Large", 'F');
  std::vector<int> children;
  children.reserve(250);
  for (int i = 0; i < 250; ++i) children.push_back(f.person("C" + std::to_string(i), "Large"));
  f.family(dad, mum, children);
  const Converted c = convert(f.files());
  // 252 people, the two parents and 250 children, and no added records.
  expect_sound(c, f.people());
  EXPECT_EQ(c.children(dad), children);
  EXPECT_EQ(c.children(mum), children);
}

// Record numbers are 16-bit: a file that needs record 32768 cannot be written.
TEST(RecordBuilder, StopsWhenTheDatabaseWouldPassTheLastRecordNumber) {
  const struct {
    int people;
    bool widower;  // his family needs an added wife
    bool fits;
  } cases[] = {
      {common::kMaxRecords - 1, true, true},
      {common::kMaxRecords, true, false},
      {common::kMaxRecords, false, true},
      {common::kMaxRecords + 1, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.people) + (k.widower ? " with a widower" : ""));
    FamilyFiles f;
    const int husband = f.person("Last", "One");
    // In the widower case no wife is created, so the family gets 0 and the conversion has to add
    // her.
    const int wife = k.widower ? 0 : f.person("Only", "Wife", 'F');
    while (f.people() < k.people) f.person("P", "Q");
    f.family(husband, wife);
    const Converted c = convert(f.files());
    if (k.fits) {
      ASSERT_TRUE(c.ok) << c.screen;
      EXPECT_EQ(c.size(), common::kMaxRecords);
      // An added wife is the last record, number kMaxRecords.
      EXPECT_EQ(c[husband].spouse, k.widower ? common::kMaxRecords : wife);
    } else {
      EXPECT_FALSE(c.ok);
      EXPECT_NE(c.screen.find("INDIVGED.KRW cannot hold more than 32767 records."), std::string::npos)
          << c.screen;
    }
  }
}

}  // namespace
}  // namespace dbbuild::testing
