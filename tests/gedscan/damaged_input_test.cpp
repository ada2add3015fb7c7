// GEDCOM files as they arrive from other programs, concatenations and hand edits: stray bytes, tabs,
// control bytes in values, cross-references defined twice. Nothing may be lost without a word, and no
// control byte may reach NAMES.KRW or the listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gedscan_fixture.h"

namespace gedscan {
namespace {

using testing::convert;
using testing::entries;
using Entries = std::vector<std::string>;

bool has_control_byte(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
}

TEST(DamagedInput, AStrayByteBeforeALevelNumberLosesNoIndividual) {
  // Text as decoded: a byte-order mark inside the file is gone by then (see the character set tests).
  for (const std::string& stray :
       {std::string("\f"), std::string(1, '\0'), std::string("\xFF"), std::string("\x7F")}) {
    const auto r = convert("0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n" + stray +
                           "0 @I2@ INDI\n1 NAME Bob /Ray/\n" + stray + "1 SEX M\n0 @F1@ FAM\n1 WIFE @I1@\n" +
                           stray + "1 HUSB @I2@\n0 TRLR\n");
    ASSERT_EQ(r.people.size(), 2U) << stray;
    EXPECT_EQ(r.name(r.people[1].given1), "Bob");
    EXPECT_EQ(r.people[1].sex, 'M');
    EXPECT_EQ(r.people[0].sex, 'F');  // I2's lines did not become I1's
    ASSERT_EQ(r.marriages.size(), 1U);
    EXPECT_EQ(r.marriages[0].husband, 2);
    for (const auto& e : entries(r.listing)) EXPECT_FALSE(e.starts_with("Warning.  Line without")) << e;
  }
}

TEST(DamagedInput, ATabSeparatesAsABlankDoes) {
  const auto r = convert(
      "0 @I1@\tINDI\n1 NAME\tJohn\tPaul /Smith/\n1 SEX\tM\n1 BIRT\n2 PLAC\tKent,\tEngland\n"
      "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n0 @F1@ FAM\n1 HUSB\t@I1@\n1 WIFE @I2@\n");
  EXPECT_EQ(entries(r.listing), Entries{});
  ASSERT_EQ(r.people.size(), 2U);
  EXPECT_EQ(r.name(r.people[0].given1), "John");
  EXPECT_EQ(r.name(r.people[0].given2), "Paul");
  EXPECT_EQ(r.name(r.people[0].surname), "Smith");
  EXPECT_EQ(r.people[0].sex, 'M');
  EXPECT_EQ(r.name(r.people[0].birth.place.level[0]), "Kent");
  EXPECT_EQ(r.name(r.people[0].birth.place.level[1]), "England");
  ASSERT_EQ(r.marriages.size(), 1U);
  EXPECT_EQ(r.marriages[0].husband, 1);
}

TEST(DamagedInput, NoControlByteReachesNamesKrw) {
  struct Case {
    std::string lines;  // under "0 @I1@ INDI"
    Entries names;      // every NAMES.KRW entry, in order
  };
  const Case cases[] = {
      // A bare CR inside a value ends the line; the text after it joins it again, after a blank.
      {"1 NAME John\rWilliam /Smith/\n", {"John", "William", "Smith"}},
      {"1 BIRT\n2 PLAC London\rEngland\n", {"London England"}},
      {"1 BIRT\n2 PLAC Kent\n+Wales, UK\n", {"Kent Wales", "UK"}},  // a continuation and its "+"
      {"1 NAME Ann\x1b]0;x\x07 /Lee/\n", {"Ann?]0;x?", "Lee"}},
      {"1 TITL Sir\x01\x7F\n", {"Sir??"}},
      {"1 NAME Eve /Tab\tEnd/\n", {"Eve", "Tab"}},  // a tab inside a surname ends it as a blank does
  };
  for (const auto& c : cases) {
    const auto r = convert("0 @I1@ INDI\n" + c.lines + "1 SEX F\n");
    EXPECT_EQ(r.names, c.names) << c.lines;
    for (const auto& n : r.names) EXPECT_FALSE(has_control_byte(n)) << c.lines;
  }
}

TEST(DamagedInput, ACrossReferenceDefinedTwiceIsReportedWithBothLines) {
  const auto r = convert(
      "0 HEAD\n0 @I7@ INDI\n1 NAME First /One/\n1 SEX M\n0 @I8@ INDI\n1 SEX F\n\n"
      "0 @I7@ INDI\n1 NAME Second /Two/\n1 SEX M\n0 @F1@ FAM\n1 HUSB @I7@\n1 WIFE @I8@\n0 TRLR\n");
  EXPECT_EQ(
      entries(r.listing),
      (Entries{"HEADER INFORMATION:",
               "Warning.  Cross-reference @I7@ defined twice, on line 2 and on line 8; references go to "
               "the first.-->@I7@ INDI"}));
  ASSERT_EQ(r.people.size(), 3U);  // the second is still written
  EXPECT_EQ(r.marriages.at(0).husband, 1);
}

TEST(DamagedInput, TheListingShowsControlBytesAsStandIns) {
  const auto r = convert(
      "0 HEAD\n1 SOUR Evil\x1b]0;owned\x07\n0 @I1@ INDI\n1 NAME John\x1b[2J /Smith\n1 SEX M\n"
      "1 NOTE a\rb\n0 TRLR\n");
  EXPECT_EQ(
      entries(r.listing),
      (Entries{"HEADER INFORMATION:", "Source:        Evil^[]0;owned^G",
               "Syntax error.  Missing '/' in name field.-->@I1@ INDI-->NAME John^[[2J /Smith",
               "Warning.  Line without a level number joined to the line before.-->@I1@ INDI-->NOTE a^Jb"}));
  std::string without_line_ends = r.listing;
  std::erase(without_line_ends, '\n');
  EXPECT_FALSE(has_control_byte(without_line_ends)) << r.listing;
}

}  // namespace
}  // namespace gedscan
