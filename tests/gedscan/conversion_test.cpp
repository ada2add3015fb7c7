/*
 * Checks how GEDCOM text becomes person, marriage and name records, and which findings the listing
 * gets. Every test goes through the fixture's convert, which runs both passes under the shipped
 * grammar. Most tests compare the listing as entries, each a message joined to its path line. The
 * tests cover the date checks of an individual, the name, sex and place checks, how fields and
 * name entries are numbered, split_name, the NameTable limit, and how families chain their
 * children and each partner's families. They also cover record order, the header listing, unknown
 * tags and the limits that stop a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/name_entry.h"
#include "gedscan/names.h"
#include "gedscan_fixture.h"

namespace gedscan {
namespace {

using namespace std::string_view_literals;
using testing::convert;
using testing::entries;
using Entries = std::vector<std::string>;

// One individual with a name and a sex, so that only the lines under test draw findings.
std::string person(const std::string& lines, const std::string& xref = "@I1@") {
  // The name has both slashes and the sex is given, so these two lines draw no finding. The
  // caller's lines follow at level 1 under the record.
  return "0 " + xref + " INDI\n1 NAME A /B/\n1 SEX M\n" + lines;
}

// The boundary cases show the rules. A burial on 2 JAN 1901 after a death on 1 JAN 1900 warns, but
// one on 2 JAN 1901 after 2 JAN 1900 is exactly a year and does not. A birth year of 1800 with a
// death in 1901 is over 100, while 1900 is not. An invalid birth date, such as "ABT" alone or a
// year after 2024, draws only its own finding, and no date check against it follows.
TEST(IndividualChecks, DatesAreCheckedInOrderWithTheirMessages) {
  struct Case {
    const char* lines;
    Entries expected;
  };
  // This is the path line of every finding here, which entries() appends to its message line.
  const std::string at = "-->@I1@ INDI";
  const Case cases[] = {
      {"1 DEAT\n2 DATE 1 JAN 1900\n1 BURI\n2 DATE 2 JAN 1901\n",
       {"Warning.  Burial date over a year after the death date." + at}},
      {"1 DEAT\n2 DATE 2 JAN 1900\n1 BURI\n2 DATE 2 JAN 1901\n", {}},  // exactly one year
      {"1 BIRT\n2 DATE 12 MAR 1850\n1 CHR\n2 DATE 1850\n", {}},        // only as exact as the year
      {"1 BIRT\n2 DATE 1850\n1 CHR\n2 DATE MAR 1849\n",
       {"Error. Cristening date occurs before birth date." + at}},
      {"1 BIRT\n2 DATE 1850\n1 DEAT\n2 DATE 1849\n", {"Error. Death date occurs before birth date." + at}},
      {"1 BIRT\n2 DATE 1850\n1 BURI\n2 DATE 1849\n", {"Error. Burial date occurs before birth date." + at}},
      {"1 CHR\n2 DATE 1850\n1 DEAT\n2 DATE 1849\n",
       {"Error. Death-date occurs before christening date." + at}},
      {"1 CHR\n2 DATE 1850\n1 BURI\n2 DATE 1849\n",
       {"Error. Burial-date occurs before christening date." + at}},
      {"1 DEAT\n2 DATE 5 MAY 1850\n1 BURI\n2 DATE 4 MAY 1850\n",
       {"Error. Burial date occurs before death date." + at}},
      {"1 BIRT\n2 DATE 1850\n1 CHR\n2 DATE 1861\n",
       {"Warning.  Christening date over 10 years after the birth date." + at}},
      {"1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1901\n", {"Individual's death age is greater than 100." + at}},
      {"1 BIRT\n2 DATE 1800\n1 DEAT\n2 DATE 1900\n", {}},
      // Christening stands in for a missing birth, burial for a missing death.
      {"1 CHR\n2 DATE 1800\n1 BURI\n2 DATE 1901\n", {"Individual's death age is greater than 100." + at}},
      // Several findings come in the order of the checks.
      {"1 BIRT\n2 DATE 1900\n1 CHR\n2 DATE 1899\n1 DEAT\n2 DATE 1898\n",
       {"Error. Cristening date occurs before birth date." + at,
        "Error. Death date occurs before birth date." + at,
        "Error. Death-date occurs before christening date." + at}},
      {"1 BIRT\n2 DATE ABT\n", {"Invalid date" + at + "-->BIRT-->DATE ABT"}},
      {"1 BIRT\n2 DATE 1 JAN 2030\n1 DEAT\n2 DATE 1800\n",
       {"Invalid date" + at + "-->BIRT-->DATE 1 JAN 2030"}},
  };
  // Streaming the case's lines names the failing case in the test output.
  for (const auto& c : cases) {
    const auto result = convert(person(c.lines));
    EXPECT_EQ(entries(result.listing), c.expected) << c.lines;
  }
}

// In the double-slash case both findings are expected, in that order. In the place case only the
// birth place draws the warning, although the burial place "Rome" has no comma either.
TEST(IndividualChecks, NameSexPlaceAndCrossReference) {
  struct Case {
    std::string record;
    Entries expected;
  };
  const Case cases[] = {
      {"0 @I1@ INDI\n1 NAME John /Smith\n1 SEX M\n",
       {"Syntax error.  Missing '/' in name field.-->@I1@ INDI-->NAME John /Smith"}},
      {"0 @I1@ INDI\n1 NAME John //Smith/\n1 SEX M\n",
       {"Syntax error: double '/' in name field.-->@I1@ INDI-->NAME John //Smith/",
        "Syntax error.  Missing '/' in name field.-->@I1@ INDI-->NAME John //Smith/"}},
      {"0 @I1@ INDI\n1 NAME Hotspur\n1 SEX M\n", {}},
      {"0 @I1@ INDI\n1 NAME A /B/\n", {"Unable to determine sex of individual.-->@I1@ INDI"}},
      {person("1 BIRT\n2 PLAC New York\n1 DEAT\n2 PLAC Paris, France\n1 BURI\n2 PLAC Rome\n"),
       {"Warning: places may not be correctly delineated. -->@I1@ INDI-->BIRT-->PLAC New York"}},
  };
  for (const auto& c : cases) {
    const auto result = convert(c.record);
    // None of these records stops the conversion.
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(entries(result.listing), c.expected) << c.record;
  }
  // An INDI record without a cross-reference stops the run after one finding, and no person record
  // is written for it.
  const auto no_xref = convert("0 INDI\n1 NAME A /B/\n1 SEX M\n");
  EXPECT_TRUE(no_xref.stopped);
  EXPECT_EQ(entries(no_xref.listing), Entries{"Could not find XREF for individual-->INDI"});
  EXPECT_TRUE(no_xref.people.empty());
}

TEST(IndividualRecord, FieldsAndNameEntriesInTheirOrder) {
  const auto r = convert(
      "0 @I1@ INDI\n1 NAME John William /Smith/\n1 TITL Sir Knight\n1 SEX f\n"
      "1 BIRT\n2 DATE 12 MAR 1850\n2 PLAC , London, England\n1 CHR\n2 PLAC Kent\n"
      "1 DEAT\n2 DATE 1900\n1 BURI\n2 PLAC a,b,c,d,e\n1 NAME Other /Name/\n");
  ASSERT_EQ(r.people.size(), 1U);
  const auto& p = r.people[0];
  // The table holds only the title's first word and only four place levels, so "Knight" and "e"
  // never reach it. Only the first NAME line is used, so "Other" and "Name" never reach it either.
  EXPECT_EQ(r.names, (std::vector<std::string>{"John", "William", "Smith", "Sir", "London", "England", "Kent",
                                               "a", "b", "c", "d"}));
  EXPECT_EQ(p.given1, 1);
  EXPECT_EQ(p.given2, 2);
  EXPECT_EQ(p.given3, 0);
  EXPECT_EQ(p.surname, 3);
  EXPECT_EQ(p.title, 4);  // the first word only
  EXPECT_EQ(p.sex, 'f');  // in its own case
  EXPECT_EQ(p.birth.date, 18500312);
  // A place has four levels. The leading comma leaves level 0 empty, so it is 0, while London and
  // England are entries 5 and 6.
  EXPECT_EQ(p.birth.place, (common::Place{{0, 5, 6, 0}}));
  EXPECT_EQ(p.christening.place, (common::Place{{7, 0, 0, 0}}));
  EXPECT_EQ(p.death.date, 19000000);
  // "a,b,c,d,e" fills all four levels, from entries 8 to 11, and the fifth part is dropped.
  EXPECT_EQ(p.burial.place, (common::Place{{8, 9, 10, 11}}));
  EXPECT_EQ(p.next_sibling, 0);
  EXPECT_EQ(p.first_family, 0);
  EXPECT_EQ(p.child_of, 0);
  // Without a SEX line the record still gets 'M', alongside the finding seen in the test above.
  EXPECT_EQ(convert("0 @I1@ INDI\n1 NAME A /B/\n").people.at(0).sex, 'M');
  // The name value starts after the one blank that follows the tag: a second blank is an empty first word.
  const auto spaced = convert("0 @I1@ INDI\n1 NAME  John Paul /Smith/\n");
  EXPECT_EQ(spaced.names, (std::vector<std::string>{"John", "Paul", "Smith"}));
  EXPECT_EQ(spaced.people.at(0).given1, 0);
  EXPECT_EQ(spaced.people.at(0).given2, 1);
  EXPECT_EQ(spaced.people.at(0).given3, 2);
}

// The cases show the rules. At most three given names are kept, and "Arthur" is dropped. The
// surname is the first word between the slashes, so "van Buren" gives "van". An underscore becomes
// a blank. A backslash becomes a slash. A text is cut to 16 characters, so
// "Wolfeschlegelsteinhausen" gives "Wolfeschlegelste". "//" gives no surname.
TEST(SplitName, GivenNamesAndSurname) {
  struct Case {
    std::string_view value;
    std::vector<std::string> parts;  // given 1, 2, 3, surname
  };
  const Case cases[] = {
      {"John William Henry Arthur /Smith/", {"John", "William", "Henry", "Smith"}},
      {"John /van Buren/", {"John", "", "", "van"}},
      {"Edward_VII  /Wettin/", {"Edward VII", "", "", "Wettin"}},
      {"Albert Augustus Charles//", {"Albert", "Augustus", "Charles", ""}},
      {"Hotspur", {"Hotspur", "", "", ""}},
      {"/Smith/", {"", "", "", "Smith"}},
      {"John/Smith/", {"John", "", "", "Smith"}},
      {"Gerald R/Jr/Ford/", {"Gerald", "R", "", ""}},
      {"A\\B /C/", {"A/B", "", "", "C"}},
      {"Wolfeschlegelsteinhausen /Bergerdorff/", {"Wolfeschlegelste", "", "", "Bergerdorff"}},
      {"", {"", "", "", ""}},
      {"Ann\0x Bo /\0Cy/"sv, {"Ann", "Bo", "", ""}},  // a zero byte ends a text
  };
  for (const auto& c : cases) {
    NameTable names;
    const SplitName s = split_name(c.value, names);
    // Name numbers start at 1, and 0 means no entry. Entry n starts at byte (n-1)*kNameEntrySize,
    // so entry 2 starts at kNameEntrySize. Reading it as a C string stops at its terminating zero
    // byte.
    const auto text = [&](common::NameNumber n) {
      return n == 0 ? std::string()
                    : std::string(reinterpret_cast<const char*>(names.bytes().data()) +
                                  static_cast<std::size_t>(n - 1) * common::kNameEntrySize);
    };
    EXPECT_EQ((std::vector<std::string>{text(s.given1), text(s.given2), text(s.given3), text(s.surname)}),
              c.parts)
        << c.value;
  }
}

TEST(NameTable, StopsBeforeANumberWouldNotFitSixteenBits) {
  NameTable names;
  // The same text gets a new number on each add, so duplicates are not merged. The numbers run
  // from 1 to kMaxRecords.
  for (int i = 0; i < common::kMaxRecords; ++i) ASSERT_EQ(names.add("x", NameMode::name), i + 1);
  EXPECT_FALSE(names.overflowed());
  // One add past the limit returns 0 and sets overflowed, and no bytes are added for it.
  EXPECT_EQ(names.add("x", NameMode::name), 0);
  EXPECT_TRUE(names.overflowed());
  // Each entry takes 17 bytes, matching the 16 characters that split_name keeps plus a terminator.
  EXPECT_EQ(names.bytes().size(), 17U * common::kMaxRecords);
}

// Each individual's surname is its own cross-reference and its sex is given, so these records draw
// no findings.
std::string individuals(const std::vector<std::string>& xrefs) {
  std::string text;
  for (const auto& x : xrefs) {
    text += "0 @";
    text += x;
    text += "@ INDI\n1 NAME /";
    text += x;
    text += "/\n1 SEX M\n";
  }
  return text;
}

// F4, F6, F7 and F8 are empty, so every family gets a record even with no partners or children.
TEST(FamilyLinks, ChildrenChainInReverseAndPartnersChainTheirFamilies) {
  std::string text = individuals({"H", "W", "A", "B", "C", "X"});
  text += "0 @F1@ FAM\n1 HUSB @X@\n";
  text +=
      "0 @F2@ FAM\n1 HUSB @H@\n1 WIFE @W@\n1 CHIL @A@\n1 CHIL @B@\n1 CHIL @C@\n1 MARR\n2 DATE 1 MAY 1840\n"
      "2 PLAC Kent, England\n";
  text += "0 @F3@ FAM\n1 WIFE @W@\n0 @F4@ FAM\n0 @F5@ FAM\n1 HUSB @H@\n0 @F6@ FAM\n0 @F7@ FAM\n0 @F8@ FAM\n";
  text += "0 @F9@ FAM\n1 HUSB @H@\n1 WIFE @NOBODY@\n";
  const auto r = convert(text);
  EXPECT_EQ(entries(r.listing), Entries{});
  // Families are numbered 1 to 9 in file order, and marriages[k] is family k+1. Likewise people[k]
  // is individual k+1, so H is 1, W is 2, and A, B and C are 3, 4 and 5.
  ASSERT_EQ(r.marriages.size(), 9U);
  const auto& f2 = r.marriages[1];
  EXPECT_EQ(f2.husband, 1);
  EXPECT_EQ(f2.wife, 2);
  EXPECT_EQ(f2.first_child, 5);  // C, then B, then A
  // F2 prepends each CHIL in turn, so the chain runs C (5) to B (4) to A (3), and A ends it with
  // 0.
  EXPECT_EQ(r.people[4].next_sibling, 4);
  EXPECT_EQ(r.people[3].next_sibling, 3);
  EXPECT_EQ(r.people[2].next_sibling, 0);
  for (int c : {2, 3, 4}) EXPECT_EQ(r.people[static_cast<std::size_t>(c)].child_of, 2);
  // The date code is year, month and day as YYYYMMDD, so 1 MAY 1840 gives 18400501.
  EXPECT_EQ(f2.marriage.date, 18400501);
  EXPECT_EQ(r.name(f2.marriage.place.level[0]), "Kent");
  EXPECT_EQ(r.name(f2.marriage.place.level[1]), "England");
  // The husband's families 2, 5 and 9 chain through the husband's field, the wife's 2 and 3 through hers.
  EXPECT_EQ(r.people[0].first_family, 2);
  EXPECT_EQ(r.marriages[1].husband_next_family, 5);
  EXPECT_EQ(r.marriages[4].husband_next_family, 9);
  EXPECT_EQ(r.marriages[8].husband_next_family, 0);
  EXPECT_EQ(r.people[1].first_family, 2);
  EXPECT_EQ(r.marriages[1].wife_next_family, 3);
  EXPECT_EQ(r.marriages[2].wife_next_family, 0);
  EXPECT_EQ(r.marriages[8].wife, 0);  // an unknown partner is left out without a finding
  EXPECT_EQ(r.marriages[3].husband, 0);
}

// I12345 is the start of I123456 and of I123457, yet each HUSB, WIFE and CHIL value finds only the
// individual whose cross-reference matches it whole.
TEST(FamilyLinks, WholeCrossReferencesTellApartThoseThatShareTheirStart) {
  const auto r = convert(individuals({"I123456", "I123457", "I12345"}) +
                         "0 @F1@ FAM\n1 HUSB @I123457@\n1 WIFE @I12345@\n1 CHIL @I123456@\n");
  ASSERT_EQ(r.marriages.size(), 1U);
  EXPECT_EQ(r.marriages[0].husband, 2);
  EXPECT_EQ(r.marriages[0].wife, 3);
  EXPECT_EQ(r.marriages[0].first_child, 1);
}

// The findings come in the order of the CHIL lines that draw them. F2 lists B and then A, so after
// prepending, A (1) heads the chain and points to B (2). The second A is not prepended again.
TEST(FamilyLinks, AChildOfTwoFamiliesStaysInTheLastAndNoChainBecomesARing) {
  // A, B and C in F1, then B and A (twice) in F2 (an adoption, or the same family twice): chained naively,
  // A and B would point at each other for ever.
  const auto r = convert(individuals({"A", "B", "C"}) + "0 @F1@ FAM\n1 CHIL @A@\n1 CHIL @B@\n1 CHIL @C@\n" +
                         "0 @F2@ FAM\n1 CHIL @B@\n1 CHIL @A@\n1 CHIL @A@\n");
  EXPECT_FALSE(r.stopped);
  const std::string warning =
      "Warning.  Child listed in more than one family; kept in the last one only.-->@F2@ FAM";
  const std::string twice = "Warning.  Child listed twice in one family; kept once.-->@F2@ FAM";
  EXPECT_EQ(entries(r.listing),
            (Entries{warning + "-->CHIL @B@", warning + "-->CHIL @A@", twice + "-->CHIL @A@"}));
  EXPECT_EQ(r.marriages[0].first_child, 3);  // C alone is left in F1
  EXPECT_EQ(r.people[2].next_sibling, 0);
  EXPECT_EQ(r.marriages[1].first_child, 1);  // A, then B
  EXPECT_EQ(r.people[0].next_sibling, 2);
  EXPECT_EQ(r.people[1].next_sibling, 0);
  EXPECT_EQ(r.people[0].child_of, 2);
  EXPECT_EQ(r.people[1].child_of, 2);
}

// P is the wife in F1, the husband in F2, and both partners in F3. P's chain runs from F1 through
// its wife field to F2, then through F2's husband field to F3.
TEST(FamilyLinks, APersonInBothPartsFollowsTheFieldOfItsPartInEachFamily) {
  const auto r = convert(individuals({"P", "Q", "R"}) + "0 @F1@ FAM\n1 HUSB @Q@\n1 WIFE @P@\n" +
                         "0 @F2@ FAM\n1 HUSB @P@\n1 WIFE @R@\n0 @F3@ FAM\n1 HUSB @P@\n1 WIFE @P@\n");
  EXPECT_EQ(r.people[0].first_family, 1);
  EXPECT_EQ(r.marriages[0].wife_next_family, 2);     // P's chain goes on through P's field in F1
  EXPECT_EQ(r.marriages[0].husband_next_family, 0);  // Q's chain is left alone
  EXPECT_EQ(r.marriages[1].husband_next_family, 3);
  EXPECT_EQ(r.marriages[2].husband_next_family, 0);  // F3 is not chained to itself
  EXPECT_EQ(r.marriages[2].wife_next_family, 0);
}

// The run stops at the unknown child, but both FAM records are still written. The finding's path
// ends at the record line and does not include the CHIL line.
TEST(FamilyLinks, AChildWhoIsNotInTheFileEndsTheRun) {
  const auto r =
      convert(individuals({"A"}) + "0 @F1@ FAM\n1 CHIL @A@\n0 @F2@ FAM\n1 CHIL @GONE@\n1 CHIL @A@\n");
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(entries(r.listing), Entries{"Cannot find child XREF.-->@F2@ FAM"});
  EXPECT_EQ(r.marriages.size(), 2U);
}

// SUBM before HEAD, a second HEAD and a second SUBM each draw their findings in both passes, so
// the expected list is the pass list twice. The header and submitter block lines end in
// "INFORMATION:" and are filtered out first.
TEST(RecordOrder, HeaderAndSubmitterPositionsAreCheckedInBothPasses) {
  const auto r = convert("0 SUBM\n0 HEAD\n0 HEAD\n0 @I1@ INDI\n1 NAME A /B/\n1 SEX M\n0 SUBM\n0 TRLR\n");
  const Entries pass = {
      "SUBM tag is in the wrong position.-->SUBM", "HEAD tag is in the wrong position.-->HEAD",
      "HEAD tag is in the wrong position.-->HEAD", "Too many HEAD tags.-->HEAD",
      "SUBM tag is in the wrong position.-->SUBM", "Too many SUBM tags.-->SUBM"};
  Entries found;
  for (const auto& e : entries(r.listing)) {
    if (!e.ends_with("INFORMATION:")) found.push_back(e);
  }
  Entries both = pass;
  both.insert(both.end(), pass.begin(), pass.end());
  EXPECT_EQ(found, both);
}

// The whole listing holds each block only once, although both passes read these records. The file
// name comes first in the listing although FILE is last in the header. Each CONT value is indented
// under the value it continues.
TEST(HeaderListing, ListsEveryOccurrenceUnderItsLabel) {
  const auto r = convert(
      "0 HEAD\n1 SOUR PAF\n2 VERS 2.1\n1 DEST KRW\n1 DATE 1 JAN 2000\n1 CHAR ASCII\n1 FILE x.ged\n"
      "0 @S1@ SUBM\n1 NAME Jane Doe\n1 ADDR 1 Main St\n2 CONT Springfield\n2 CONT USA\n1 PHON 555\n"
      "1 COMM Hello\n2 CONT there\n1 STAL Stake\n2 NAME Alpha\n2 NUMB 42\n0 TRLR\n");
  EXPECT_EQ(r.listing,
            "\nHEADER INFORMATION:\n"
            "File name:     x.ged\n"
            "Source:        PAF\n"
            "Version:       2.1\n"
            "Destination:   KRW\n"
            "Date:          1 JAN 2000\n"
            "Character Set: ASCII\n"
            "\nSUBMITTER INFORMATION:\n"
            "Name:       Jane Doe\n"
            "Address:    1 Main St\n"
            "            Springfield\n"
            "            USA\n"
            "Phone #:    555\n"
            "Comments:   Hello\n"
            "            there\n"
            "LDS Stake   Stake\n"
            "Stake Name: Alpha\n"
            "Stake #:    42\n");
}

// The unknown XYZZ line is reported, but its DATE child is not. The unknown _REC record is
// reported at level 0, but its NAME child is not. Each of the three is listed once per pass.
TEST(Matching, UnknownTagsAreReportedOnceInEachPassWithoutTheirChildren) {
  const auto r = convert(person("1 BIRT\n2 XYZZ odd\n3 DATE 1850\n1 _CUSTOM\n") + "0 @X1@ _REC\n1 NAME x\n");
  const Entries pass = {"Tag Not Found:-->@I1@ INDI-->BIRT-->XYZZ odd",
                        "Tag Not Found:-->@I1@ INDI-->_CUSTOM", "Tag Not Found:-->@X1@ _REC"};
  Entries both = pass;
  both.insert(both.end(), pass.begin(), pass.end());
  EXPECT_EQ(entries(r.listing), both);
}

// A grammar with function number 9 on INDI gets the message in each pass, with no path line after
// it.
TEST(Matching, AnUnknownFunctionNumberIsReportedWithoutAPath) {
  const auto r = convert("0 @I1@ INDI\n", 2024, "0 INDI 9\n");
  EXPECT_EQ(r.listing, "\nSemantic function not found.\n\nSemantic function not found.\n");
}

// The joined line is reported once, not once per pass. The whole path ends the listing.
TEST(Matching, LinesWithoutALevelNumberAreKeptAndReportedOnce) {
  const auto r = convert(person("1 NOTE <div>\n<p>1000 words</p>\n"));
  // The line end inside the value shows as a stand-in, so the path stays on one line of the listing.
  EXPECT_EQ(r.listing,
            "\nWarning.  Line without a level number joined to the line before.\n-->@I1@ INDI-->NOTE <div>^J"
            "<p>1000 words</p>");
}

// One individual more than kMaxRecords stops the run. Exactly kMaxRecords people are kept, and the
// listing has this single entry.
TEST(Limits, MoreIndividualsThanRecordNumbersStopsTheRun) {
  std::string text;
  text.reserve(800000);
  for (int i = 1; i <= common::kMaxRecords + 1; ++i) text += "0 @I" + std::to_string(i) + "@ INDI\n1 SEX M\n";
  const auto r = convert(text);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.people.size(), static_cast<std::size_t>(common::kMaxRecords));
  EXPECT_EQ(entries(r.listing),
            Entries{"The file holds more than 32767 individuals; the database cannot number more."});
}

// Each person adds four name entries, A, B, C and D, so the numbers run out during person 8192,
// before all 8200 are read.
TEST(Limits, MoreNamesThanNameNumbersStopsTheRun) {
  std::string text;
  for (int i = 1; i <= 8200; ++i) text += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME A B C /D/\n1 SEX M\n";
  const auto r = convert(text);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.people.size(), 8191U);  // 8191 x 4 entries fit; the 8192nd person's last entry does not
  EXPECT_EQ(entries(r.listing),
            Entries{"The file holds more than 32767 names and places; NAMES.KRW cannot number more."});
}

}  // namespace
}  // namespace gedscan
