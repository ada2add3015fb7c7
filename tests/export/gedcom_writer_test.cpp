/*
 * Tests the GEDCOM writer on small families built in memory with FamilyBuilder, encoded into a
 * Database and exported through the rig into a list of lines. Each test picks one record out by
 * its level-0 head with record_lines and, where only some tags matter, narrows it with lines_with
 * before comparing with the exact lines expected. Record numbers in @I…@ and @F…@ follow the order
 * of the builder's person and marry calls, including records the builder adds for second
 * marriages, split people and missing spouses. The last tests call write_gedcom directly to check
 * progress hooks, cancelling and a sink that refuses lines.
 */
#include "krw/export/gedcom_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/export/export_rig.h"

namespace krw::gedcom_export {
namespace {

using testing::export_family;
using testing::record_heads;
using testing::record_lines;
using testing_support::FamilyBuilder;
using Lines = std::vector<std::string>;

// The lines of a person that name it, give its title and link it to families.
Lines lines_with(const Lines& record, std::initializer_list<std::string_view> starts) {
  Lines out;
  for (const std::string& line : record) {
    // A prefix test only, so "1 FAM" catches both FAMS and FAMC lines and "2 " catches every
    // level-2 line; the record's own order is kept, not the order of the prefixes.
    if (std::any_of(starts.begin(), starts.end(), [&](std::string_view s) { return line.starts_with(s); })) {
      out.push_back(line);
    }
  }
  return out;
}

// People without any family link are left out of the file, so the two are married to make both
// records 1 and 2 appear.
FamilyBuilder one_couple() {
  FamilyBuilder f;
  const auto husband = f.person("Adam /Root/", 'M');
  f.marry(husband, f.person("Beth /Root/", 'F'));
  return f;
}

TEST(GedcomWriter, HeaderNamesVersionFormCharacterSetAndSubmitter) {
  FamilyBuilder f = one_couple();
  const auto out = export_family(f);
  // The date 5 MAR 2026 comes from the fixed time export_database passes in; with no preparer
  // lines the submitter is named Unknown and the trailer is the last line.
  EXPECT_EQ(
      record_lines(out.lines, "0 HEAD"),
      (Lines{"0 HEAD", "1 SOUR KRWEXPRT", "2 VERS D", "1 DATE 5 MAR 2026", "1 SUBM @S1@",
             "1 FILE indivged.GED", "1 GEDC", "2 VERS 5.5.1", "2 FORM LINEAGE-LINKED", "1 CHAR UTF-8"}));
  EXPECT_EQ(record_lines(out.lines, "0 @S1@ SUBM"), (Lines{"0 @S1@ SUBM", "1 NAME Unknown"}));
  EXPECT_EQ(out.lines.back(), "0 TRLR");
  EXPECT_EQ(out.summary.outcome, WriteOutcome::complete);
}

TEST(GedcomWriter, SubmitterRecordTakesThePreparerLines) {
  FamilyBuilder f = one_couple();
  const Database db = testing::database_of(f);
  const std::pair<std::array<std::string, 4>, Lines> cases[] = {
      {{"Ann Writer", "1 Main St", "Springfield", "555-1234"},
       {"0 @S1@ SUBM", "1 NAME Ann Writer", "1 ADDR 1 Main St", "2 CONT Springfield", "1 PHON 555-1234"}},
      {{"Ann Writer", "1 Main St", "", ""}, {"0 @S1@ SUBM", "1 NAME Ann Writer", "1 ADDR 1 Main St"}},
      // A continuation line needs an address line before it.
      {{"", "", "Springfield", ""}, {"0 @S1@ SUBM", "1 NAME Unknown", "1 ADDR Springfield"}},
      {{"Ann\r\nWriter", "", "", "555\x1B"}, {"0 @S1@ SUBM", "1 NAME AnnWriter", "1 PHON 555"}},
  };
  // One database serves every case and only the preparer array, the fourth argument of
  // export_database, changes. Its entries become NAME, ADDR, CONT and PHON: an empty name still
  // gives NAME Unknown, an empty phone gives no PHON line, a lone third entry becomes the ADDR
  // line, and control codes are dropped.
  for (const auto& [preparer, submitter] : cases) {
    const auto out = testing::export_database(db, {}, {}, preparer);
    EXPECT_EQ(record_lines(out.lines, "0 @S1@ SUBM"), submitter) << preparer[0];
  }
}

// A man married twice has a first record and an other-marriage record: one individual, two FAMS lines.
// A person without parents, partner or children is left out.
TEST(GedcomWriter, EveryPersonOnceAndOnlyPeopleWithFamilyLinks) {
  FamilyBuilder f;
  const auto adam = f.person("Adam /Two/", 'M');
  const auto beth = f.person("Beth /One/", 'F');
  // Record 3 has no links, which is why the heads go from @I2@ to @I4@.
  f.person("Lone /Person/", 'F');
  const auto cara = f.person("Cara /Three/", 'F');
  f.marry(adam, beth);
  // The second marriage makes the builder add an other-marriage record for Adam as number 5; the
  // writer folds it into @I1@, so 5 database records give 3 individuals.
  const auto second = f.marry(adam, cara);
  ASSERT_EQ(second.husband, 5);
  const auto out = export_family(f);
  EXPECT_EQ(record_heads(out.lines), (Lines{"0 HEAD", "0 @S1@ SUBM", "0 @I1@ INDI", "0 @I2@ INDI",
                                            "0 @I4@ INDI", "0 @F1@ FAM", "0 @F2@ FAM", "0 TRLR"}));
  // Two blanks stand between Adam and the surname, one after each given part with the second part
  // empty; REFN carries the record number and FAMS lines follow the marriage order.
  EXPECT_EQ(record_lines(out.lines, "0 @I1@ INDI"), (Lines{"0 @I1@ INDI", "1 NAME Adam  /Two/", "1 SEX M",
                                                           "1 REFN 1", "1 FAMS @F1@", "1 FAMS @F2@"}));
  // The second family names @I1@ as husband, not record 5, which gets no INDI record of its own.
  EXPECT_EQ(record_lines(out.lines, "0 @F2@ FAM"), (Lines{"0 @F2@ FAM", "1 HUSB @I1@", "1 WIFE @I4@"}));
  EXPECT_EQ(out.summary.individuals, 3);
  EXPECT_EQ(out.summary.families, 2);
}

// A split record keeps the parents, its collapse copy the marriage: one individual with both.
TEST(GedcomWriter, SplitRecordAndItsCopyAreOneIndividual) {
  FamilyBuilder f;
  const auto father = f.person("Adam /Root/", 'M');
  const auto mother = f.person("Beth /Root/", 'F');
  const auto son = f.person("Carl /Root/", 'M');
  const auto sister = f.person("Dora /Root/", 'F');
  const auto wife = f.person("Erin /Wed/", 'F');
  const auto grandchild = f.person("Finn /Root/", 'M');
  f.marry(father, mother, {}, {son, sister});
  f.marry(son, wife, {18700000, ""}, {grandchild});
  // The copy's number is kept so that the check below can look for its record by that number.
  const auto copy = f.split(son);
  const auto out = export_family(f);
  // The record under number 3 carries both the FAMS of the marriage held on the copy and the FAMC
  // of the parents.
  EXPECT_EQ(record_lines(out.lines, "0 @I3@ INDI"), (Lines{"0 @I3@ INDI", "1 NAME Carl  /Root/", "1 SEX M",
                                                           "1 REFN 3", "1 FAMS @F2@", "1 FAMC @F1@"}));
  EXPECT_TRUE(record_lines(out.lines, "0 @I" + std::to_string(copy) + "@ INDI").empty());
  // The husband is @I3@ though the marriage sits on the copy; a year-only marriage date gives 2
  // DATE 1870 and no PLAC line.
  EXPECT_EQ(record_lines(out.lines, "0 @F2@ FAM"),
            (Lines{"0 @F2@ FAM", "1 HUSB @I3@", "1 WIFE @I5@", "1 CHIL @I6@", "1 MARR", "2 DATE 1870"}));
  // The grandchild's FAMC points to F2, the family written under Carl.
  EXPECT_EQ(lines_with(record_lines(out.lines, "0 @I6@ INDI"), {"1 FAM"}), (Lines{"1 FAMC @F2@"}));
}

// One row per name: the builder text, with slashes round the surname and "+" before a second
// title, the record's own title field, the surname conversion, and the NAME and TITL lines
// expected.
struct NameCase {
  const char* name;
  const char* title;
  LastNameCase last_name_case;
  Lines lines;
};

TEST(GedcomWriter, NameLineWithItsConversionsAndTitles) {
  const NameCase cases[] = {
      {"Piet /van der Berg/", "", LastNameCase::unchanged, {"1 NAME Piet  /van_der_Berg/"}},
      {"Piet /van der Berg/", "", LastNameCase::all_upper, {"1 NAME Piet  /VAN_DER_BERG/"}},
      {"Piet /van der Berg/", "", LastNameCase::capitalized, {"1 NAME Piet  /Van_der_berg/"}},
      {"Hans /m\x81ller/", "", LastNameCase::all_upper, {"1 NAME Hans  /M\xC3\x9CLLER/"}},
      {"John", "", LastNameCase::unchanged, {"1 NAME John"}},
      {"/Smith/", "", LastNameCase::unchanged, {"1 NAME   /Smith/"}},
      {"John William Jr+Rev. /Smith/",
       "",
       LastNameCase::unchanged,
       {"1 NAME John William Jr/Smith/", "1 TITL Rev."}},
      {"John William Jr+Rev. /Smith/",
       "Sir",
       LastNameCase::unchanged,
       {"1 NAME John William Jr/Smith/", "1 TITL Sir", "1 TITL Rev."}},
      {"John William Jr+ /Smith/",
       "Dr",
       LastNameCase::unchanged,
       {"1 NAME John William Jr/Smith/", "1 TITL Dr"}},
  };
  // The record's title is written before the title after "+", and an empty text after "+" gives no
  // TITL line; Beth is married in only to give Adam a family link.
  for (const NameCase& c : cases) {
    FamilyBuilder f;
    const auto husband = f.person(c.name, 'M', {.title = c.title});
    f.marry(husband, f.person("Beth /Root/", 'F'));
    // Options are given in full here: the case conversion under test with Contents::all_people.
    const auto out = export_family(f, {c.last_name_case, Contents::all_people});
    EXPECT_EQ(lines_with(record_lines(out.lines, "0 @I1@ INDI"), {"1 NAME", "1 TITL"}), c.lines) << c.name;
  }
}

// Texts that hold blanks, slashes or control codes in their name parts: each part stays one word, and no
// control code reaches the file.
TEST(GedcomWriter, NamePartsStayWordsAndLoseTheirControlCodes) {
  FamilyBuilder f;
  const auto mary = f.person("Mary X /Smith/", 'F', {.birth_place = "Boston"});
  f.marry(f.person("Adam /Root/", 'M'), mary);
  // The builder's name texts are copied, changed and passed to database_of in place of its own;
  // the record's name fields count from 1, hence the minus one.
  std::vector<std::string> names = f.names();
  const IndividualRecord& r = f.record(mary);
  names[static_cast<std::size_t>(r.given1 - 1)] = "Mary Ann";
  names[static_cast<std::size_t>(r.given2 - 1)] = "A/B";
  names[static_cast<std::size_t>(r.surname - 1)] = "Sm\r\nith";
  names[static_cast<std::size_t>(r.birth.place.level[0] - 1)] = "Bos\nton\x7F";
  const auto out = testing::export_database(testing::database_of(f, &names));
  const Lines person = record_lines(out.lines, "0 @I1@ INDI");
  // The blank in "Mary Ann" becomes "_", the slash in "A/B" a backslash, and the control codes
  // vanish, so the place is read as Boston with three empty levels.
  EXPECT_EQ(lines_with(person, {"1 NAME", "2 PLAC"}),
            (Lines{"1 NAME Mary_Ann A\\B /Smith/", "2 PLAC Boston,,,"}));
}

TEST(GedcomWriter, SexThatIsNoLetterIsWrittenAsUnknown) {
  // Only M, F and U pass through; any other byte, a zero byte and a line feed included, is written
  // as U.
  const std::pair<char, std::string> cases[] = {{'M', "1 SEX M"}, {'F', "1 SEX F"},  {'U', "1 SEX U"},
                                                {'?', "1 SEX U"}, {'\0', "1 SEX U"}, {'1', "1 SEX U"},
                                                {'\n', "1 SEX U"}};
  for (const auto& [sex, line] : cases) {
    FamilyBuilder f;
    const auto husband = f.person("Adam /Root/", sex);
    f.marry(husband, f.person("Beth /Root/", 'F'));
    // The sex is printed as a number so that cases with unprintable bytes can be told apart in a
    // failure.
    EXPECT_EQ(lines_with(record_lines(export_family(f).lines, "0 @I1@ INDI"), {"1 SEX"}), Lines{line})
        << static_cast<int>(sex);
  }
}

TEST(GedcomWriter, EventsWithTheirDatesAndPlaces) {
  FamilyBuilder f;
  // Adam's death has only a place and his burial only a year: an event is written when it has
  // either, and DATE and PLAC each only when present.
  const auto adam = f.person("Adam /Root/", 'M',
                             {.birth = 18500305,
                              .birth_place = "Boston",
                              .christening = 18500300,
                              .christening_place = "Boston, Suffolk",
                              .death_place = "Boston, , Massachusetts",
                              .burial = 18600000});
  // Beth's birth place starts with an empty first level, kept as a leading comma; her long death
  // place is written whole, and year 1000 keeps all its digits.
  const auto beth =
      f.person("Beth /Root/", 'F',
               {.birth = 10000101,
                .birth_place = ", Suffolk, Massachusetts",
                .death_place = "Abcdefghijklmnop, Abcdefghijklmnop, Abcdefghijklmnop, Abcdefghijklmnop"});
  f.marry(adam, beth, {18750612, "Boston"});
  const auto out = export_family(f);
  // Events come in the order birth, christening, death, burial, and then REFN and the family
  // links.
  EXPECT_EQ(record_lines(out.lines, "0 @I1@ INDI"),
            (Lines{"0 @I1@ INDI", "1 NAME Adam  /Root/", "1 SEX M", "1 BIRT", "2 DATE 5 MAR 1850",
                   "2 PLAC Boston,,,", "1 CHR", "2 DATE MAR 1850", "2 PLAC Boston, Suffolk", "1 DEAT",
                   "2 PLAC Boston, , Massachusetts", "1 BURI", "2 DATE 1860", "1 REFN 1", "1 FAMS @F1@"}));
  EXPECT_EQ(lines_with(record_lines(out.lines, "0 @I2@ INDI"), {"1 BIRT", "1 DEAT", "2 "}),
            (Lines{"1 BIRT", "2 DATE 1 JAN 1000", "2 PLAC , Suffolk, Massachusetts", "1 DEAT",
                   "2 PLAC Abcdefghijklmnop, Abcdefghijklmnop, Abcdefghijklmnop, Abcdefghijklmnop"}));
  // A one-level marriage place gets three trailing commas, the same form as a one-level birth
  // place.
  EXPECT_EQ(record_lines(out.lines, "0 @F1@ FAM"),
            (Lines{"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 MARR", "2 DATE 12 JUN 1875",
                   "2 PLAC Boston,,,"}));
}

// A missing husband is an added record without names; it is written as an individual of its own, so
// that the family keeps both partners.
TEST(GedcomWriter, AddedSpouseIsAnIndividualWithoutNames) {
  FamilyBuilder f;
  const auto wife = f.person("Beth /Root/", 'F');
  // A husband of 0 makes the builder add a record for him, number 2, which the assertion pins
  // down.
  const auto couple = f.marry(0, wife);
  ASSERT_EQ(couple.husband, 2);
  const auto out = export_family(f);
  // A bare NAME line and no events, yet REFN and FAMS are written, so the family can name its
  // husband.
  EXPECT_EQ(record_lines(out.lines, "0 @I2@ INDI"),
            (Lines{"0 @I2@ INDI", "1 NAME", "1 SEX M", "1 REFN 2", "1 FAMS @F1@"}));
  EXPECT_EQ(record_lines(out.lines, "0 @F1@ FAM"), (Lines{"0 @F1@ FAM", "1 HUSB @I2@", "1 WIFE @I1@"}));
}

// The database holds a couple's children last first when neither or both partners are of sex "F" (the
// builder turns them round once for each "F"); the file lists them in the order of the GEDCOM file, so
// that converting it again gives the same order.
TEST(GedcomWriter, ChildrenInTheOrderTheBuilderTakesBack) {
  const std::pair<std::pair<char, char>, Lines> cases[] = {
      {{'M', 'F'}, {"1 CHIL @I3@", "1 CHIL @I4@", "1 CHIL @I5@"}},
      {{'F', 'M'}, {"1 CHIL @I3@", "1 CHIL @I4@", "1 CHIL @I5@"}},
      {{'M', 'U'}, {"1 CHIL @I5@", "1 CHIL @I4@", "1 CHIL @I3@"}},
      {{'M', 'M'}, {"1 CHIL @I5@", "1 CHIL @I4@", "1 CHIL @I3@"}},
      {{'F', 'F'}, {"1 CHIL @I5@", "1 CHIL @I4@", "1 CHIL @I3@"}},
  };
  for (const auto& [sexes, children] : cases) {
    FamilyBuilder f;
    const auto husband = f.person("Adam /Root/", sexes.first);
    const auto wife = f.person("Beth /Root/", sexes.second);
    const auto a = f.person("Ann /Root/", 'F');
    const auto b = f.person("Bob /Root/", 'M');
    const auto c = f.person("Cid /Root/", 'M');
    // The children are given as a, b, c, that is records 3, 4 and 5.
    f.marry(husband, wife, {}, {a, b, c});
    EXPECT_EQ(lines_with(record_lines(export_family(f).lines, "0 @F1@ FAM"), {"1 CHIL"}), children)
        << sexes.first << sexes.second;
  }
}

// The builder gives the children of a later marriage of a husband whose sex is not "M" his first record
// as father, which is on the page of his first marriage; the child's FAMC names the family that lists it.
TEST(GedcomWriter, ParentFamilyIsTheFamilyThatListsTheChild) {
  FamilyBuilder f;
  // Sex U is what makes the builder set the first record as the child's father; the assertion
  // below checks this before the export.
  const auto husband = f.person("Pat /Root/", 'U');
  const auto first_wife = f.person("Ann /One/", 'F');
  const auto second_wife = f.person("Bea /Two/", 'F');
  const auto child = f.person("Kit /Root/", 'F');
  f.marry(husband, first_wife);
  f.marry(husband, second_wife, {}, {child});
  ASSERT_EQ(f.record(child).father, husband);
  const auto out = export_family(f);
  // The child is listed in F2, the second marriage with Bea (@I3@), and its FAMC names F2 too, not
  // F1 where its father record sits.
  EXPECT_EQ(lines_with(record_lines(out.lines, "0 @F2@ FAM"), {"1 HUSB", "1 WIFE", "1 CHIL"}),
            (Lines{"1 HUSB @I1@", "1 WIFE @I3@", "1 CHIL @I4@"}));
  EXPECT_EQ(lines_with(record_lines(out.lines, "0 @I4@ INDI"), {"1 FAM"}), (Lines{"1 FAMC @F2@"}));
}

// Only people on the chart; only families whose husband's record is on it; only children on it. A
// partner who is not in the file gets no line (never "@I0@"), and no FAMS or FAMC line names a family
// that is not in the file.
TEST(GedcomWriter, LastWallChartContents) {
  FamilyBuilder f;
  const auto gus = f.person("Gus /Old/", 'M');
  const auto gina = f.person("Gina /Old/", 'F');
  const auto paul = f.person("Paul /Old/", 'M');
  const auto sue = f.person("Sue /Old/", 'F');
  const auto wendy = f.person("Wendy /New/", 'F');
  const auto kim = f.person("Kim /Old/", 'M');
  const auto xavier = f.person("Xavier /Far/", 'M');
  const auto yvonne = f.person("Yvonne /Far/", 'F');
  f.marry(gus, gina, {}, {paul, sue});
  f.marry(paul, wendy, {}, {kim});
  f.marry(xavier, yvonne);
  // On the chart are Gus 1, Paul 3, Kim 6 and Yvonne 8; Gina, Sue, Wendy and Xavier are off it.
  const std::set<long> chart = {gus, paul, kim, yvonne};
  // The chart test gets a record number and answers by looking it up in the set.
  const auto out = export_family(f, {LastNameCase::unchanged, Contents::last_wall_chart},
                                 [&](long record) { return chart.contains(record); });
  // Xavier's family is dropped because its husband is off the chart, so Yvonne is written with no
  // family link at all.
  EXPECT_EQ(record_heads(out.lines),
            (Lines{"0 HEAD", "0 @S1@ SUBM", "0 @I1@ INDI", "0 @I3@ INDI", "0 @I6@ INDI", "0 @I8@ INDI",
                   "0 @F1@ FAM", "0 @F2@ FAM", "0 TRLR"}));
  EXPECT_EQ(lines_with(record_lines(out.lines, "0 @I1@ INDI"), {"1 FAM"}), (Lines{"1 FAMS @F1@"}));
  EXPECT_EQ(lines_with(record_lines(out.lines, "0 @I3@ INDI"), {"1 FAM"}),
            (Lines{"1 FAMS @F2@", "1 FAMC @F1@"}));
  EXPECT_EQ(lines_with(record_lines(out.lines, "0 @I6@ INDI"), {"1 FAM"}), (Lines{"1 FAMC @F2@"}));
  EXPECT_EQ(lines_with(record_lines(out.lines, "0 @I8@ INDI"), {"1 FAM"}), Lines{});
  // Neither family has a WIFE line, as Gina and Wendy are off the chart, and Sue is not listed as
  // a child.
  EXPECT_EQ(record_lines(out.lines, "0 @F1@ FAM"), (Lines{"0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @I3@"}));
  EXPECT_EQ(record_lines(out.lines, "0 @F2@ FAM"), (Lines{"0 @F2@ FAM", "1 HUSB @I3@", "1 CHIL @I6@"}));
}

// Adam, Beth and Cara are records 1 to 3 and the builder adds Adam's other-marriage record as 4,
// giving the totals of 4 records and 2 families below.
FamilyBuilder married_twice() {
  FamilyBuilder f;
  const auto adam = f.person("Adam /Two/", 'M');
  f.marry(adam, f.person("Beth /One/", 'F'));
  f.marry(adam, f.person("Cara /Three/", 'F'));
  return f;
}

TEST(GedcomWriter, ProgressCountsRecordsThenFamiliesAndCancelStopsBeforeTheNextRecord) {
  FamilyBuilder f = married_twice();
  const Database db = testing::database_of(f);
  const Tables tables = build_tables(db);
  // A zero time and empty preparer lines will do, as the header is not checked.
  const ExportSource source{db, tables, {}, {}, {}};

  std::vector<std::tuple<Stage, long, long>> calls;
  // Progress comes once for each database record and then once for each family, each time with the
  // running count and the total.
  ExportHooks hooks{[&](Stage s, long done, long total) { calls.emplace_back(s, done, total); }, {}};
  testing::LineList all;
  EXPECT_EQ(write_gedcom(source, {}, all, hooks).outcome, WriteOutcome::complete);
  using S = Stage;
  EXPECT_EQ(calls, (std::vector<std::tuple<Stage, long, long>>{{S::individuals, 1, 4},
                                                               {S::individuals, 2, 4},
                                                               {S::individuals, 3, 4},
                                                               {S::individuals, 4, 4},
                                                               {S::families, 1, 2},
                                                               {S::families, 2, 2}}));

  calls.clear();
  // Cancel turns true once three progress calls have been made; the file then holds only records 1
  // and 2, with no families and no trailer, and the summary counts 2 individuals.
  hooks.cancel_requested = [&] { return calls.size() == 3; };
  testing::LineList cut;
  const WriteSummary summary = write_gedcom(source, {}, cut, hooks);
  EXPECT_EQ(summary.outcome, WriteOutcome::cancelled);
  EXPECT_EQ(record_heads(cut.lines), (Lines{"0 HEAD", "0 @S1@ SUBM", "0 @I1@ INDI", "0 @I2@ INDI"}));
  EXPECT_EQ(summary.individuals, 2);
}

// A sink that refuses a line (a full disk under a file) stops the writer at once.
class RefusingSink : public LineSink {
 public:
  // Takes the first accepted_ lines and refuses every later one; calls counts every put, refused
  // ones included.
  explicit RefusingSink(int accepted) : accepted_(accepted) {}
  bool put(std::string_view) override { return ++calls <= accepted_; }
  int calls = 0;

 private:
  int accepted_;
};

TEST(GedcomWriter, FailingSinkStopsTheWriterAtTheFirstRefusedLine) {
  FamilyBuilder f = married_twice();
  const Database db = testing::database_of(f);
  const Tables tables = build_tables(db);
  const ExportSource source{db, tables, {}, {}, {}};
  // With 0 even the first header line is refused; in every run sink_failed must come after exactly
  // one refused put, so nothing more is offered after it.
  for (const int accepted : {0, 5, 20, 30}) {
    RefusingSink sink(accepted);
    EXPECT_EQ(write_gedcom(source, {}, sink).outcome, WriteOutcome::sink_failed) << accepted;
    EXPECT_EQ(sink.calls, accepted + 1) << accepted;
  }
}

// Links of a damaged file that run in circles: the writer ends, and names every person once.
TEST(GedcomWriter, CircularLinksOfADamagedFileEnd) {
  FamilyBuilder f;
  const auto adam = f.person("Adam /Root/", 'M');
  const auto beth = f.person("Beth /Root/", 'F');
  const auto ann = f.person("Ann /Root/", 'F');
  const auto bob = f.person("Bob /Root/", 'M');
  f.marry(adam, beth, {}, {ann, bob});
  const auto second = f.marry(adam, f.person("Cara /Root/", 'F'));
  f.record(second.husband).other_marriage = adam;  // the chain of marriages runs back to its start
  f.record(bob).next_sibling = ann;                // and the children round and round
  // The export must return at all, and return complete, though both chains bend back on
  // themselves.
  const auto out = export_family(f);
  EXPECT_EQ(out.summary.outcome, WriteOutcome::complete);
  const Lines heads = record_heads(out.lines);
  // No head appears twice, so no person or family is written a second time.
  EXPECT_EQ(std::set<std::string>(heads.begin(), heads.end()).size(), heads.size());
  // Adam, Beth, Ann, Bob and Cara; the other-marriage record is folded into Adam.
  EXPECT_EQ(out.summary.individuals, 5);
  // The sibling loop may cut the list short, so only an upper bound on CHIL lines is checked.
  EXPECT_LE(lines_with(record_lines(out.lines, "0 @F1@ FAM"), {"1 CHIL"}).size(), 5u);
}

}  // namespace
}  // namespace krw::gedcom_export
