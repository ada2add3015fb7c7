/*
 * Checks how draw_page fills the tree chart of one page: the frame lines, the parents' boxes with
 * their page fields, the couple's boxes and marriage, the numbered child list with each child's
 * own page, and the More children marker that show_more_children pages through. ThreeGenerations
 * builds the pages named in its comment, with any number of children. Later cases check that
 * marked and start people keep their colours in monochrome, and that damaged child links or a page
 * that does not exist still give a finished page.
 */
#include "krw/browse/family_page.h"

#include <gtest/gtest.h>

#include "common/number_text.h"
#include "tests/krw/run_rig.h"

namespace krw::browse {
namespace {

using testing::attribute;
using testing::BrowserRig;

// Three generations: page 1 the husband's parents, page 2 the wife's, page 3 the couple with their
// children; the first child's own family is page 4.
struct ThreeGenerations : BrowserRig {
  common::RecordNumber john = 0, mary = 0, first_child = 0;
  std::vector<common::RecordNumber> children;

  // Child i is born in 1875 + i, so Child1 reads b1876; children with odd numbers are male.
  explicit ThreeGenerations(int child_count = 7) {
    const auto hf = family.person("Henry Walter /Baker/", 'M', {.birth = 18200000, .death = 18900000});
    const auto hm = family.person("Helen /Stone/", 'F', {.birth = 18220000});
    const auto wf = family.person("William /Clark/", 'M');
    const auto wm = family.person("Wilma /Reed/", 'F');
    john = family.person("John Henry /Baker/", 'M', {.birth = 18500315, .death = 19100000});
    mary = family.person("Mary Ann /Clark/", 'F', {.birth = 18521224});
    for (int i = 1; i <= child_count; ++i) {
      children.push_back(family.person("Child" + std::to_string(i) + " /Baker/", i % 2 != 0 ? 'M' : 'F',
                                       {.birth = 18750000 + i * 10000}));
    }
    family.marry(hf, hm, {}, {john});
    family.marry(wf, wm, {}, {mary});
    family.marry(john, mary, {18750601, "Boston"}, children);
    // Only the first child marries, so the list shows a page for Child1 and blank braces for every
    // other child.
    if (!children.empty()) {
      const auto in_law = family.person("Paula /Wed/", 'F');
      family.marry(children[0], in_law);
    }
  }
};

TEST(FamilyPage, FrameLinesSitWhereThePageNumbersAreReadBack) {
  BrowserRig rig;
  rig.family.person("A /B/", 'M');
  rig.open();
  // Each entry gives a screen position and the frame character expected there; row 23, column 1
  // must be blank.
  const std::pair<std::pair<int, int>, unsigned char> cells[] = {
      {{1, 4}, 0xDA},   {{1, 20}, 0xBF},  {{6, 4}, 0xC0},   {{1, 22}, 0xDA},  {{1, 77}, 0xBF},
      {{6, 12}, 0xC2},  {{6, 30}, 0xC2},  {{6, 51}, 0xC2},  {{6, 69}, 0xC2},  {{8, 11}, 0xC9},
      {{14, 31}, 0xBC}, {{8, 50}, 0xC9},  {{8, 21}, 0xCF},  {{8, 60}, 0xCF},  {{14, 21}, 0xD1},
      {{14, 60}, 0xD1}, {{16, 11}, 0xDA}, {{22, 70}, 0xD9}, {{16, 40}, 0xC1}, {{2, 4}, 0xB3},
      {{23, 1}, ' '},
  };
  for (const auto& [at, ch] : cells)
    EXPECT_EQ(rig.screen.cell(at.first, at.second).ch, ch) << at.first << "," << at.second;
  const std::string parents = "\xC0" + std::string(8, '\xC4') + "\xC2" + std::string(8, '\xC4') + "\xD9";
  EXPECT_EQ(rig.text(7, 12, 30), parents);
  EXPECT_EQ(rig.text(7, 51, 69), parents);
  EXPECT_EQ(rig.text(15, 21, 60),
            "\xC0" + std::string(18, '\xC4') + "\xC2" + std::string(19, '\xC4') + "\xD9");
  EXPECT_EQ(rig.attr(7, 12), attribute(11, 0));
}

TEST(FamilyPage, CoupleParentsAndChildrenInTheirPlaces) {
  ThreeGenerations rig;
  RunState& b = rig.open();
  draw_page(b, 3, false);
  EXPECT_EQ(rig.text(25, 1, 37), " Drawing tree chart, please wait.....");
  // The parents' page numbers stand right-aligned in five columns inside the braces, at the two
  // ends of row 7.
  EXPECT_EQ(rig.text(7, 4, 10), "{    1}");
  EXPECT_EQ(rig.text(7, 71, 77), "{    2}");
  EXPECT_EQ(rig.text(2, 5, 19), "     Henry     ");
  EXPECT_EQ(rig.text(3, 5, 19), "    Walter     ");
  EXPECT_EQ(rig.text(4, 5, 19), "     BAKER     ");
  // A year alone, such as 18200000, shows as b1820; Helen has no death, so a blank year follows
  // her d.
  EXPECT_EQ(rig.text(5, 6, 18), "b1820   d1890");
  EXPECT_EQ(rig.text(4, 23, 37), "     STONE     ");
  EXPECT_EQ(rig.text(5, 24, 36), "b1822   d    ");
  EXPECT_EQ(rig.text(2, 44, 58), "    William    ");
  EXPECT_EQ(rig.text(2, 62, 76), "     Wilma     ");
  EXPECT_EQ(rig.text(9, 14, 28), "     John      ");
  EXPECT_EQ(rig.text(11, 14, 28), "     BAKER     ");
  EXPECT_EQ(rig.text(12, 13, 29), "Born: 15 Mar 1850");
  EXPECT_EQ(rig.text(13, 13, 29), "Died:        1910");
  EXPECT_EQ(rig.text(9, 53, 67), "     Mary      ");
  EXPECT_EQ(rig.text(12, 52, 68), "Born: 24 Dec 1852");
  EXPECT_EQ(rig.text(12, 37, 44), "Marriage");
  EXPECT_EQ(rig.text(13, 35, 45), " 1 Jun 1875");
  EXPECT_EQ(rig.text(23, 35, 44), "Page     3");
  EXPECT_EQ(rig.text(15, 11, 17), "       ");
  // A child line holds the number, the name, the birth and death years and the child's own page;
  // Child2 never married, so its braces are empty.
  EXPECT_EQ(rig.text(17, 13, 68), " 1 Child1 BAKER" + std::string(21, ' ') + " b1876 d     {    4}");
  EXPECT_EQ(rig.text(18, 13, 68), " 2 Child2 BAKER" + std::string(21, ' ') + " b1877 d     {     }");
  // Only five children fit, on rows 17 to 21, so with seven the marker below the list offers more.
  EXPECT_EQ(rig.text(21, 13, 16), " 5 C");
  EXPECT_EQ(rig.text(22, 32, 48), "\xB4 More children \xC3");
  EXPECT_EQ(rig.attr(22, 33), attribute(11, 7));
  EXPECT_EQ(rig.attr(22, 35), attribute(1, 7));
  EXPECT_EQ(rig.attr(22, 48), attribute(11, 0));
  EXPECT_EQ(rig.attr(9, 19), attribute(15, 0));
  EXPECT_EQ(rig.attr(17, 13), attribute(15, 0));
  EXPECT_EQ(b.page.husband_number, rig.john);
  EXPECT_EQ(b.page.wife_number, rig.mary);
  EXPECT_EQ(b.page.child_count(), 7);

  // The next page overwrites every field: no parents, no children, the frame line back under the list.
  draw_page(b, 1, true);
  EXPECT_EQ(rig.text(7, 4, 10), "       ");
  EXPECT_EQ(rig.text(2, 5, 19), std::string(15, ' '));
  // Page 1 has John as its only child, with his own page 3, and every row below is blanked.
  EXPECT_EQ(rig.text(17, 13, 68), " 1 John Henry BAKER" + std::string(17, ' ') + " b1850 d1910 {    3}");
  EXPECT_EQ(rig.text(18, 13, 68), std::string(56, ' '));
  // With five or fewer children the frame line returns where the marker stood.
  EXPECT_EQ(rig.text(22, 32, 60), std::string(29, '\xC4'));
  EXPECT_EQ(rig.text(25, 1, 37), " Drawing tree chart, please wait.....");  // quiet: left as it was
}

// Ada has the lower record number, yet she is still drawn in the wife's box and Bob is still the
// page's husband.
TEST(FamilyPage, AWifeWithTheLowerRecordStillStandsInTheWifeBox) {
  BrowserRig rig;
  const auto wife = rig.family.person("Ada /Low/", 'F');
  const auto husband = rig.family.person("Bob /High/", 'M');
  rig.family.marry(husband, wife);
  RunState& b = rig.open();
  draw_page(b, 1, false);
  EXPECT_EQ(rig.text(9, 53, 67), "      Ada      ");
  EXPECT_EQ(rig.text(9, 14, 28), "      Bob      ");
  EXPECT_EQ(b.page.husband_number, husband);
}

// Tom's other-marriage field leads from page 1 to 2, then 3, then back to 1; each wife married
// once, so her field stays blank.
TEST(FamilyPage, OtherMarriagesLeadRoundTheRing) {
  BrowserRig rig;
  const auto tom = rig.family.person("Tom /Wed/", 'M');
  const auto ann = rig.family.person("Ann /One/", 'F');
  const auto bea = rig.family.person("Bea /Two/", 'F');
  const auto cat = rig.family.person("Cat /Three/", 'F');
  rig.family.marry(tom, ann);  // page 1
  rig.family.marry(tom, bea);  // page 2 (Bea's record is lower than Tom's second)
  rig.family.marry(tom, cat);  // page 3
  RunState& b = rig.open();
  const std::pair<int, std::string> expected[] = {{1, "{    2}"}, {2, "{    3}"}, {3, "{    1}"}};
  for (const auto& [page, field] : expected) {
    draw_page(b, page, true);
    EXPECT_EQ(rig.text(15, 11, 17), field) << page;
    EXPECT_EQ(rig.text(15, 64, 70), "       ") << page;
  }
}

TEST(FamilyPage, MoreChildrenPagesThroughTheListByFives) {
  // Each case gives the child count and the list's top after each press: seven children show from
  // 6 and then wrap to 1, while five or none give no presses at all.
  for (const auto& [count, tops] : std::vector<std::pair<int, std::vector<int>>>{
           {7, {6, 1}}, {12, {6, 11, 1}}, {25, {6, 11, 16, 21, 1}}, {5, {}}, {0, {}}}) {
    ThreeGenerations rig(count);
    RunState& b = rig.open();
    draw_page(b, 3, true);
    ASSERT_EQ(b.page.child_count(), count);
    for (int top : tops) {
      ASSERT_TRUE(show_more_children(b)) << count;
      EXPECT_EQ(b.page.child_top, top);
      EXPECT_EQ(rig.text(17, 13, 15), common::right_aligned(top, 2) + " ");
      // The rows shown are min(5, count - top + 1); with 12 children and top 11, two rows are
      // filled and row 19 is blank.
      const int shown = std::min(5, count - top + 1);
      EXPECT_EQ(rig.text(17 + shown - 1, 13, 14), common::right_aligned(top + shown - 1, 2));
      if (shown < 5) {
        EXPECT_EQ(rig.text(17 + shown, 12, 69), std::string(58, ' '));
      }
    }
    const std::string before = rig.screen.dump();
    // With five or fewer children, show_more_children returns false and leaves the screen
    // untouched.
    if (tops.empty()) {
      EXPECT_FALSE(show_more_children(b)) << count;
      EXPECT_EQ(rig.screen.dump(), before);
    }
  }
}

TEST(FamilyPage, MarkedAndStartPeopleStandOutAlsoInMonochrome) {
  ThreeGenerations rig;
  RunState& b = rig.open(ui::kMonochromeSet);
  // Marks are indexed by record number minus one.
  b.marks.marks[static_cast<std::size_t>(rig.children[1] - 1)] = 'Y';
  b.marks.marks[static_cast<std::size_t>(rig.mary - 1)] = 'Y';
  b.marks.start = rig.john;
  draw_page(b, 3, true);
  EXPECT_EQ(rig.attr(18, 13), attribute(0, 7));  // marked child: black on light grey
  EXPECT_EQ(rig.attr(17, 13), attribute(7, 0));
  EXPECT_EQ(rig.attr(9, 58), attribute(0, 7));  // marked wife
  EXPECT_EQ(rig.attr(9, 19), attribute(0, 7));  // the start person
  // With seven children two presses wrap the list back to top 1, where the marked second child
  // must keep its colour.
  show_more_children(b);
  show_more_children(b);
  EXPECT_EQ(rig.attr(18, 13), attribute(0, 7));
}

TEST(FamilyPage, DamagedChildLinksEndTheList) {
  ThreeGenerations rig(3);
  // The third child's next sibling points back to the first, and the list still stops at three.
  rig.family.record(rig.children[2]).next_sibling = rig.children[0];  // a ring
  RunState& b = rig.open();
  draw_page(b, 3, true);
  EXPECT_EQ(b.page.child_count(), 3);

  ThreeGenerations outside(2);
  // A next-sibling link far outside the file ends the list after two children.
  outside.family.record(outside.children[1]).next_sibling = 30000;
  RunState& o = outside.open();
  draw_page(o, 3, true);
  EXPECT_EQ(o.page.child_count(), 2);
  // Page 77 does not exist, so the boxes are blanked and only the fixed labels such as Born:
  // remain.
  draw_page(o, 77, true);  // no such page: empty boxes
  EXPECT_EQ(outside.text(9, 14, 28), std::string(15, ' '));
  EXPECT_EQ(outside.text(12, 13, 29), "Born:            ");
}

}  // namespace
}  // namespace krw::browse
