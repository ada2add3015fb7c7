/*
 * Draws the details chart for a family page in a BrowserRig and reads the screen back: the chart
 * frame, each partner's row with the Rec# of the first record, the date and place rows, and the
 * colours. The page is drawn first, and then a frameless window covering rows 1 to 24 is opened,
 * as the tests set up before each call to draw_details.
 */
#include "krw/browse/details_chart.h"

#include <gtest/gtest.h>

#include "tests/krw/run_rig.h"

namespace krw::browse {
namespace {

using testing::attribute;
using testing::BrowserRig;

// Paul marries twice, so page 2 is his marriage to Rachel; his dates test a full day, a missing
// day and a year alone.
TEST(DetailsChart, EveryEventWithItsFullDateAndPlace) {
  BrowserRig rig;
  const auto first_wife = rig.family.person("Ruth /Early/", 'F');
  const auto paul = rig.family.person("Paul Revere /Smith/", 'M',
                                      {.birth = 17890704,
                                       .birth_place = "Boston, Suffolk, Massachusetts",
                                       .christening = 17890800,
                                       .death = 18180000,
                                       .death_place = "Abcdefghijklmnop,Abcdefghijklmnop,Abcdefghijklmnop",
                                       .burial_place = "Old Granary"});
  const auto rachel = rig.family.person("Rachel /Walker/", 'F', {.birth = 17951231});
  rig.family.marry(paul, first_wife);
  rig.family.marry(paul, rachel, {18001010, "Boston"});
  RunState& b = rig.open();
  draw_page(b, 2, true);
  rig.kit->open_window(1, 1, 24, 80, ui::Frame::none, 11, 0, false);
  draw_details(b, false);

  EXPECT_EQ(rig.text(25, 1, 40), " Drawing details chart, please wait.....");
  EXPECT_EQ(rig.text(1, 4, 6), "\xC9\xCD\xCD");
  EXPECT_EQ(rig.text(17, 75, 77), "\xCD\xCD\xBC");
  EXPECT_EQ(rig.text(3, 4, 5) + rig.text(3, 76, 77), "\xC7\xC4\xC4\xB6");
  EXPECT_EQ(rig.text(8, 4, 5) + rig.text(10, 76, 77), "\xCC\xCD\xCD\xB9");
  EXPECT_EQ(rig.text(12, 4, 4), "\xC7");
  // On the page of his second marriage "Rec# " still shows his first record.
  EXPECT_EQ(rig.text(2, 6, 75), "Husband:    Paul Revere SMITH" + std::string(31, ' ') + "Rec#     2");
  EXPECT_EQ(rig.text(4, 6, 61), "Born:        4 Jul 1789   Boston, Suffolk, Massachusetts");
  // A christening stored as 17890800 has no day, so only the month and year appear.
  EXPECT_EQ(rig.text(5, 6, 28), "Christened:    Aug 1789");
  // After each comma in the place a space is added, and the place is cut at column 75: 16 + 2 + 16
  // + 2 + 8 = 44 characters from column 32.
  EXPECT_EQ(rig.text(6, 6, 75), "Died:              1818   Abcdefghijklmnop, Abcdefghijklmnop, Abcdefgh");
  EXPECT_EQ(rig.text(7, 6, 42), "Buried:                   Old Granary");
  EXPECT_EQ(rig.text(9, 6, 37), "Married:    10 Oct 1800   Boston");
  EXPECT_EQ(rig.text(11, 6, 75), "Wife:       Rachel WALKER" + std::string(35, ' ') + "Rec#     3");
  EXPECT_EQ(rig.text(13, 6, 28), "Born:       31 Dec 1795");
  // Rachel has no burial place, so the row stays blank out to column 76.
  EXPECT_EQ(rig.text(16, 6, 76), "Buried:     " + std::string(59, ' '));
  EXPECT_EQ(rig.attr(4, 6), attribute(11, 0));
  EXPECT_EQ(rig.attr(4, 18), attribute(15, 0));
}

// A man reached along two lines of descent is split: his marriage lives in a collapse copy at the end of
// the file, which is its own main record. Both partners' rows still show the first records.
TEST(DetailsChart, ACollapseCopyShowsThePersonsFirstRecord) {
  // The split gives Seth a copy as record 5, which carries his marriage on page 2, while his Rec#
  // still reads 3 and Bea's reads 4.
  BrowserRig rig;
  const auto father = rig.family.person("Adam /Hill/", 'M');
  const auto mother = rig.family.person("Ada /Dale/", 'F');
  const auto son = rig.family.person("Seth /Hill/", 'M');
  const auto bride = rig.family.person("Bea /Moor/", 'F');
  rig.family.marry(father, mother, {}, {son});
  const auto copy = rig.family.split(rig.family.marry(son, bride).husband);
  ASSERT_EQ(copy, 5);
  RunState& b = rig.open();
  ASSERT_EQ(b.tables.page_table[copy], 2);
  draw_page(b, 2, true);
  ASSERT_EQ(b.page.husband_number, copy);
  rig.kit->open_window(1, 1, 24, 80, ui::Frame::none, 11, 0, false);
  draw_details(b, true);
  EXPECT_EQ(rig.text(2, 66, 75), "Rec#     3");
  EXPECT_EQ(rig.text(11, 66, 75), "Rec#     4");
}

}  // namespace
}  // namespace krw::browse
