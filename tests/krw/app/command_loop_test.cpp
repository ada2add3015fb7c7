#include "krw/app/command_loop.h"

#include <gtest/gtest.h>

#include "tests/krw/app/session_rig.h"

namespace krw::app {
namespace {

using testing::attribute;
using testing::SessionRig;

// Pages: 1 Hal+Hannah (parents of Joe), 2 Wes+Wanda (parents of Meg), 3 Joe+Meg with three children
// (Kim married on page 4, Lou unmarried, Max married on page 5), 6 Joe's second marriage to Nan,
// 7 Meg's second marriage to Olaf, 8 Pat+Quinn with one unmarried child, 9 Ray+Sue with one child whose
// family is page 4.
struct Families : SessionRig {
  common::RecordNumber joe, meg, kim;
  Families() {
    const auto hal = family.person("Hal /Joy/", 'M');
    const auto hannah = family.person("Hannah /Lee/", 'F');
    const auto wes = family.person("Wes /Meade/", 'M');
    const auto wanda = family.person("Wanda /Nye/", 'F');
    joe = family.person("Joe /Joy/", 'M');
    meg = family.person("Meg /Meade/", 'F');
    kim = family.person("Kim /Joy/", 'F');
    const auto lou = family.person("Lou /Joy/", 'M');
    const auto max = family.person("Max /Joy/", 'M');
    const auto kims = family.person("Ken /Kerr/", 'M');
    const auto maxs = family.person("Mia /Moss/", 'F');
    const auto nan = family.person("Nan /Nash/", 'F');
    const auto olaf = family.person("Olaf /Orr/", 'M');
    const auto pat = family.person("Pat /Pike/", 'M');
    const auto quinn = family.person("Quinn /Pike/", 'F');
    const auto only = family.person("Una /Pike/", 'F');
    family.marry(hal, hannah, {}, {joe});
    family.marry(wes, wanda, {}, {meg});
    family.marry(joe, meg, {}, {kim, lou, max});
    family.marry(kims, kim);
    family.marry(max, maxs);
    family.marry(joe, nan);
    family.marry(olaf, meg);
    family.marry(pat, quinn, {}, {only});
    const auto ray = family.person("Ray /Roe/", 'M');
    const auto sue = family.person("Sue /Roe/", 'F');
    family.marry(ray, sue, {}, {kims});
  }

  // Runs the loop from `page` on the keys, then "Q"; returns the screens seen at each key.
  const std::vector<platform::Screen>& run(long page, std::string_view keys) {
    open(page);
    console.type(keys);
    console.type("Q");
    command_loop(*session);
    EXPECT_EQ(console.keys_left(), 0u);
    return console.screens_at_keys();
  }
};

std::string page_of(const platform::Screen& s) { return s.row_text(23, 35, 44); }

std::string prompt_row(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST(CommandLoop, TheMenuOffersWhatThePageHas) {
  Families rig;
  const auto& screens = rig.run(3, "NNNNN");
  EXPECT_EQ(screens[0].row_text(25),
            prompt_row(" Details  Jump  Nextpg  Tree  Print  Gedcom  Hpar  Wpar  Child  Othermar  Quit"));
  EXPECT_EQ(screens[0].cell(25, 2).attr, attribute(11, 7));
  EXPECT_EQ(screens[0].cell(25, 3).attr, attribute(1, 7));
  EXPECT_EQ(screens[1].row_text(25),
            prompt_row(" Details  Jump  Nextpg  Tree  Print  Gedcom  Hpar  Wpar  Quit"));
  EXPECT_EQ(screens[3].row_text(25),
            prompt_row(" Details  Jump  Nextpg  Tree  Print  Gedcom  Hpar  Othermar  Quit"));
  EXPECT_EQ(screens[5].row_text(25), prompt_row(" Details  Jump  Nextpg  Tree  Print  Gedcom  Child  Quit"));
}

TEST(CommandLoop, NextPageWrapsAndLowerCaseKeysWork) {
  Families rig;
  const auto& screens = rig.run(8, "nn");
  EXPECT_EQ(page_of(screens[0]), "Page     8");
  EXPECT_EQ(page_of(screens[1]), "Page     9");
  EXPECT_EQ(page_of(screens[2]), "Page     1");
  EXPECT_EQ(rig.console.beeps(), 0);
}

TEST(CommandLoop, JumpAsksAgainForANumberOutOfRange) {
  Families rig;
  const auto& screens = rig.run(1, "J\x1bJ\r10\r\x1bJ7\rJ7\r");
  EXPECT_EQ(screens[1].row_text(25),
            " JUMP:   Enter new page number: [1-9] " + std::string(29, ' ') + "[ESC] Cancel ");
  EXPECT_EQ(screens[1].cell(25, 33).attr, attribute(11, 7));
  EXPECT_EQ(page_of(screens[2]), "Page     1");  // ESC: nothing changed
  // Enter alone is 0, out of range: a beep and the prompt again; 10 likewise; ESC then leaves it.
  EXPECT_EQ(rig.console.beeps(), 2);
  EXPECT_EQ(page_of(screens[11]), "Page     7");
  EXPECT_EQ(page_of(screens.back()), "Page     7");  // jumping to the current page changes nothing
}

TEST(CommandLoop, ChildNumbersAndTheirFamilies) {
  Families rig;
  // Page 3: child 2 has no family (beep, stays); 4 is out of range (beep, asked again, ESC).
  const auto& screens = rig.run(3,
                                "C2\rC4\r\x1b"
                                "C3\r");
  EXPECT_EQ(screens[1].row_text(25, 1, 34), " CHILD:  Enter child number: [1-3]");
  EXPECT_EQ(page_of(screens[4]), "Page     3");
  EXPECT_EQ(rig.console.beeps(), 2);
  EXPECT_EQ(page_of(screens.back()), "Page     5");

  Families single;
  single.run(8, "C");  // one unmarried child: nothing, not even a beep
  EXPECT_EQ(single.console.beeps(), 0);
  EXPECT_EQ(page_of(single.console.screens_at_keys().back()), "Page     8");

  Families married;
  const auto& to_family = married.run(9, "C");
  EXPECT_EQ(page_of(to_family.back()), "Page     4");
}

TEST(CommandLoop, ParentsAndOtherMarriages) {
  Families rig;
  const auto& screens = rig.run(3, "HJ3\rWJ3\rOXOWJ6\rO");
  EXPECT_EQ(page_of(screens[1]), "Page     1");
  EXPECT_EQ(page_of(screens[5]), "Page     2");
  EXPECT_EQ(screens[9].row_text(25, 1, 40), " Other marriage for:  Husband  Wife     ");
  EXPECT_EQ(page_of(screens[10]), "Page     3");  // "X": a beep, the same page drawn again
  EXPECT_EQ(page_of(screens[12]), "Page     7");
  EXPECT_EQ(page_of(screens.back()), "Page     3");  // from Joe's second marriage back to his first
  EXPECT_EQ(rig.console.beeps(), 1);

  Families no_parents;
  no_parents.run(1, "HWOM");
  EXPECT_EQ(no_parents.console.beeps(), 4);
}

TEST(CommandLoop, DetailsCoverThePageAndGiveItBack) {
  Families rig;
  const auto& screens = rig.run(3, "Dxx");
  EXPECT_EQ(screens[1].cell(1, 4).ch, 0xC9);
  EXPECT_EQ(screens[1].row_text(2, 6, 17), "Husband:    ");
  EXPECT_EQ(screens[1].row_text(25, 1, 26), " Press any key to continue");
  EXPECT_EQ(screens[1].row_text(20), std::string(80, ' '));
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(screens[2].row_text(row), screens[0].row_text(row)) << row;
  EXPECT_EQ(rig.console.beeps(), 1);  // "x" is no command
}

// The GEDCOM export, made or left with ESC, gives the page back as it was, the menu included.
TEST(CommandLoop, GedcomExportReturnsToThePage) {
  for (const auto& [keys, written] : {std::pair{"GM", true}, std::pair{"g\x1B", false}}) {
    Families rig;
    const auto& screens = rig.run(3, keys);
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[1].row_text(18, 3, 16), "Gedcom Options") << keys;
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(screens[2].row_text(row), screens[0].row_text(row)) << row;
    EXPECT_EQ(std::filesystem::exists(rig.folder.path() / "indivged.ged"), written) << keys;
    EXPECT_EQ(rig.console.beeps(), 0);
  }
}

TEST(CommandLoop, QuitLeavesAClearedGreyScreenAndOtherKeysBeep) {
  Families rig;
  rig.console.press(std::string("\0H", 2));  // an arrow key
  rig.run(1, "ZX5");
  EXPECT_EQ(rig.console.beeps(), 4);
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      ASSERT_EQ(rig.screen.cell(row, col), (platform::Cell{' ', 0x07})) << row << "," << col;
    }
  }
  EXPECT_EQ(rig.screen.cursor_row(), 1);
  EXPECT_EQ(rig.screen.cursor_col(), 1);
}

// Page 1: Hugh (record 1) and Wendy (2) with three children, Ann (3), Ben (4) and Cat (5).
TEST(TreeMarking, TheCommandLoopShowsTheMarksOnThePage) {
  SessionRig rig;
  const auto hugh = rig.family.person("Hugh /Hart/", 'M');
  const auto wendy = rig.family.person("Wendy /Wade/", 'F');
  std::vector<common::RecordNumber> kids;
  for (const char* name : {"Ann /Hart/", "Ben /Hart/", "Cat /Hart/"})
    kids.push_back(rig.family.person(name, 'F'));
  rig.family.marry(hugh, wendy, {}, kids);
  rig.open(1);
  rig.console.type("TTWQ");
  command_loop(*rig.session);
  const platform::Screen& page = rig.console.screens_at_keys().back();
  EXPECT_EQ(page.cell(9, 58).attr, attribute(4, 0));  // Wendy in the mark colour
  EXPECT_EQ(page.cell(9, 19).attr, attribute(2, 0));  // Hugh, record 1, is the start person
}

}  // namespace
}  // namespace krw::app
