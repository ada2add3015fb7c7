#include "krw/reports/register_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "krw/reports/register_plan.h"
#include "krw/reports/register_text.h"
#include "tests/krw/print_rig.h"
#include "tests/krw/run_rig.h"

namespace krw::reports {
namespace {

using testing::kAsciiBoxes;
using testing::printed_lines;
using testing::printed_pages;

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(RegisterText, WrapWordsBreaksAtTheLastBlankThatFits) {
  struct Case {
    std::string_view text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Short enough.", 20, {"Short enough."}},
      {"exactly twelve", 14, {"exactly twelve"}},
      // The blank right after a full line is where it breaks; the blank itself is not printed.
      {"aaaa bbbb cccc dddd", 9, {"aaaa bbbb", "cccc dddd"}},
      {"aaaa bbbb cccc dddd", 10, {"aaaa bbbb", "cccc dddd"}},
      {"aaaa bbbb cccc dddd", 8, {"aaaa", "bbbb", "cccc", "dddd"}},
      // A word longer than a line is cut at the line's width.
      {"Wolverhampton is far", 5, {"Wolve", "rhamp", "ton", "is", "far"}},
      {"ab Constantinople", 6, {"ab", "Consta", "ntinop", "le"}},
      // A width that leaves no room still gives every character a line.
      {"abc", 0, {"a", "b", "c"}},
      {"abc", -7, {"a", "b", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrap_words(c.text, c.width), c.lines) << c.text << " " << c.width;
}

// A database that holds the places and people the entry texts need.
struct TextRig : testing::BrowserRig {
  browse::RunState& s() { return run ? *run : open(); }
};

TEST(RegisterText, EventPhrases) {
  TextRig rig;
  const auto ripon = rig.family.person("Ripon /Place/", 'M', {.birth_place = "  Ripon, Yorkshire"});
  const data::Database& db = rig.s().db;
  const common::Place place = db.read_record(ripon).birth.place;
  struct Case {
    common::DateCode date;
    bool with_place;
    std::string phrase;
  };
  const Case cases[] = {
      {18500305, true, ", born on 5 Mar 1850 in Ripon, Yorkshire"},
      {18500305, false, ", born on 5 Mar 1850"},
      {18500300, false, ", born in Mar 1850"},
      // A birth known only by its year.
      {18500000, false, ", born in 1850"},
      {18500000, true, ", born in 1850 in Ripon, Yorkshire"},
      {0, true, ", born in Ripon, Yorkshire"},
      // A year of 1000 or less is no year: with a day and month the date still counts.
      {9990101, false, ", born on 1 Jan"},
      {0, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(event_phrase(db, ", ", "born ", {c.date, c.with_place ? place : common::Place{}}), c.phrase)
        << c.date;
  }
  EXPECT_EQ(event_phrase(db, " ", "", {18750601, place}), " on 1 Jun 1875 in Ripon, Yorkshire");
}

TEST(RegisterText, EntryTexts) {
  TextRig rig;
  testing_support::FamilyBuilder& f = rig.family;
  const auto george = f.person("George /Hill/", 'M');
  const auto hannah = f.person("Hannah /Moss/", 'F');
  const auto fred = f.person("Fred /Hill/", 'M', {.birth = 18500305, .birth_place = "Ripon"});
  const auto cora =
      f.person("Cora Jane /Root/", 'F',
               {.birth = 18520000, .christening = 18520102, .death = 19000000, .burial_place = "York"});
  const auto ivy = f.person("Ivy /Hill/", 'F');
  const auto lone = f.person("", 'F');
  f.marry(george, hannah, {}, {fred});
  f.marry(fred, cora, {}, {ivy});
  const auto added = f.marry(0, lone, {}, {});  // a wife whose husband the builder added
  const data::Database& db = rig.s().db;
  struct Case {
    long record;
    std::string text;
  };
  const Case cases[] = {
      // A man with both parents, born on a day at a place, married with no wedding date or place.
      {fred,
       "Fred HILL, son of George HILL and Hannah MOSS, born on 5 Mar 1850 in Ripon. He married Cora Jane "
       "ROOT, born "
       "in 1852; christened on 2 Jan 1852; died in 1900; buried in York."},
      {cora,
       "Cora Jane ROOT, born in 1852; christened on 2 Jan 1852; died in 1900; buried in York. She married "
       "Fred HILL, "
       "son of George HILL and Hannah MOSS, born on 5 Mar 1850 in Ripon."},
      // Only the father's name is known: the mother's name is left out with its "and".
      {ivy, "Ivy HILL, daughter of Fred HILL and Cora Jane ROOT."},
      {george, "George HILL. He married Hannah MOSS,."},
      {added.husband, "NAME UNKNOWN. He married NAME UNKNOWN,."},
  };
  for (const Case& c : cases) EXPECT_EQ(entry_text(db, c.record), c.text) << c.record;
}

TEST(RegisterText, ParentsWithOnlyOneName) {
  TextRig rig;
  testing_support::FamilyBuilder& f = rig.family;
  const auto mum = f.person("Mum /Solo/", 'F');
  const auto son = f.person("Son /Solo/", 'M');
  const auto dad = f.person("Dad /Solo/", 'M');
  const auto girl = f.person("Girl /Solo/", 'F');
  f.marry(0, mum, {}, {son});
  f.marry(dad, 0, {}, {girl});
  const data::Database& db = rig.s().db;
  EXPECT_EQ(entry_text(db, son), "Son SOLO, son of Mum SOLO.");
  EXPECT_EQ(entry_text(db, girl), "Girl SOLO, daughter of Dad SOLO.");
}

// The numbers of a plan in printing order: per generation, per paragraph, its number and record, then the
// entries of its list as "+n:r" or "n:r".
std::vector<std::string> plan_outline(const RegisterPlan& plan) {
  std::vector<std::string> out;
  for (const RegisterGeneration& g : plan.generations) {
    for (const RegisterParagraph& p : g.paragraphs) {
      std::string line = std::to_string(g.generation) + " " + std::to_string(p.number) + ":" +
                         std::to_string(p.record) + " -";
      for (const RegisterEntry& e : p.children) {
        line += " " + std::string(e.has_children ? "+" : "") + std::to_string(e.number) + ":" +
                std::to_string(e.record);
      }
      out.push_back(line);
    }
  }
  return out;
}

TEST(RegisterPlan, NumbersInTheEdgeCases) {
  {
    // A root without children: one paragraph.
    testing::BrowserRig rig;
    rig.family.person("Alone /Root/", 'M');
    browse::RunState& s = rig.open();
    EXPECT_EQ(plan_outline(plan_register(s.db, s.tables, 1)), (std::vector<std::string>{"1 1:1 -"}));
  }
  {
    // Three children, only the second with children of its own; a child married twice, with children
    // in both marriages: two entries under one number, two paragraphs.
    testing::BrowserRig rig;
    testing_support::FamilyBuilder& f = rig.family;
    const auto root = f.person("Adam /Root/", 'M');  // 1
    const auto wife = f.person("Eve /Wife/", 'F');   // 2
    const auto ben = f.person("Ben /Root/", 'M');    // 3
    const auto cora = f.person("Cora /Root/", 'F');  // 4
    const auto dan = f.person("Dan /Root/", 'M');    // 5
    const auto fred = f.person("Fred /Hill/", 'M');  // 6
    const auto gus = f.person("Gus /Lamb/", 'M');    // 7
    const auto ivy = f.person("Ivy /Hill/", 'F');    // 8
    const auto jay = f.person("Jay /Lamb/", 'M');    // 9
    f.marry(root, wife, {}, {ben, cora, dan});       // 1, 2
    f.marry(fred, cora, {}, {ivy});                  // 6, 4
    f.marry(gus, cora, {}, {jay});                   // 7, Cora's record 10
    browse::RunState& s = rig.open();
    EXPECT_EQ(plan_outline(plan_register(s.db, s.tables, root)),
              (std::vector<std::string>{"1 1:1 - 2:3 +3:4 +3:10 4:5", "2 3:4 - 5:8", "2 3:10 - 6:9"}));
  }
  {
    // Cousins marry: Adam's son Carl marries Bea's daughter Dora, whose record the collapse pass split
    // (her copy is Carl's wife and Emil's mother). Dora keeps her place under Bea with the copy's family,
    // and Emil, reached from both parents, is numbered once: his second number is used up.
    testing::BrowserRig rig;
    testing_support::FamilyBuilder& f = rig.family;
    const auto root = f.person("Root /Old/", 'M');  // 1
    const auto wife = f.person("Wife /Old/", 'F');  // 2
    const auto adam = f.person("Adam /Old/", 'M');  // 3
    const auto bea = f.person("Bea /Old/", 'F');    // 4
    const auto xena = f.person("Xena /X/", 'F');    // 5
    const auto yann = f.person("Yann /Y/", 'M');    // 6
    const auto carl = f.person("Carl /Old/", 'M');  // 7
    const auto dora = f.person("Dora /Y/", 'F');    // 8
    const auto emil = f.person("Emil /Old/", 'M');  // 9
    f.marry(root, wife, {}, {adam, bea});
    f.marry(adam, xena, {}, {carl});
    f.marry(yann, bea, {}, {dora});
    f.marry(carl, dora, {}, {emil});
    const auto copy = f.split(dora);
    browse::RunState& s = rig.open();
    const RegisterPlan plan = plan_register(s.db, s.tables, root);
    EXPECT_EQ(plan_outline(plan), (std::vector<std::string>{"1 1:1 - +2:3 +3:4", "2 2:3 - +4:7",
                                                            "2 3:4 - +5:8", "3 4:7 - 6:9", "3 5:8 -"}));
    // The used-up number 7 opens no generation of its own: generation 4 holds Emil's number 6 and ends.
    EXPECT_EQ(plan.generations.size(), 4u);
    EXPECT_TRUE(plan.generations.back().paragraphs.empty());
    const RegisterTables t = plan.tables(s.db.record_count(), plan.paragraph_count());
    EXPECT_EQ(t.number_of(8), 5);
    EXPECT_EQ(t.number_of(copy), 0);
    EXPECT_EQ(t.number_of(9), -6);
    EXPECT_EQ(t.generation_of(9), 4);
    EXPECT_EQ(t.generation_of(1), 1);
  }
}

TEST(RegisterPlan, TablesAfterAPartOfTheParagraphs) {
  testing::BrowserRig rig;
  testing_support::FamilyBuilder& f = rig.family;
  const auto a = f.person("A /R/", 'M');
  const auto b = f.person("B /R/", 'F');
  const auto c = f.person("C /R/", 'M');
  const auto d = f.person("D /R/", 'F');
  const auto e = f.person("E /R/", 'M');
  f.marry(a, b, {}, {c});
  f.marry(c, d, {}, {e});
  browse::RunState& s = rig.open();
  const RegisterPlan plan = plan_register(s.db, s.tables, a);
  ASSERT_EQ(plan.paragraph_count(), 2u);
  const std::vector<std::pair<std::size_t, std::vector<int>>> cases = {
      {0, {1, 0, 0, 0, 0}}, {1, {1, 0, 2, 0, 0}}, {2, {1, 0, 2, 0, -3}}};
  for (const auto& [paragraphs, numbers] : cases) {
    const RegisterTables t = plan.tables(s.db.record_count(), paragraphs);
    std::vector<int> got;
    for (long r = 1; r <= 5; ++r) got.push_back(t.number_of(r));
    EXPECT_EQ(got, numbers) << paragraphs;
  }
}

TEST(RegisterPlan, SpousesTakeTheirPartnersNumbers) {
  testing::BrowserRig rig;
  testing_support::FamilyBuilder& f = rig.family;
  const auto albert = f.person("Albert /C/", 'M');   // 1
  const auto vicky = f.person("Victoria /H/", 'F');  // 2
  const auto kid = f.person("Kid /C/", 'M');         // 3
  const auto other = f.person("Other /Z/", 'F');     // 4
  f.marry(albert, vicky, {}, {kid});
  f.marry(kid, other);
  const auto copy = f.split(albert);  // 5: Victoria's husband now
  browse::RunState& s = rig.open();
  RegisterTables t;
  t.reset(s.db.record_count());
  t.set(vicky, 1, 1);
  t.set(kid, -2, 2);
  give_spouses_their_numbers(s.db, t);
  // The copy that is Victoria's husband hands her number on to Albert's own record.
  EXPECT_EQ(t.number_of(albert), 1);
  EXPECT_EQ(t.generation_of(albert), 1);
  EXPECT_EQ(t.number_of(copy), 0);
  EXPECT_EQ(t.number_of(other), -2);
  EXPECT_EQ(t.generation_of(other), 2);
}

// Adam and Eve with Ben, Cora and Dan; Cora and Fred (whose parents are George and Hannah) with Ivy.
void describe_register_family(testing_support::FamilyBuilder& f) {
  const auto adam =
      f.person("Adam /Root/", 'M', {.birth = 18000101, .birth_place = "Ripon, Yorkshire", .death = 18700000});
  const auto eve = f.person("Eve /Wife/", 'F', {.birth = 18050000});
  const auto ben = f.person("Ben /Root/", 'M');
  const auto cora = f.person("Cora /Root/", 'F', {.birth = 18300300});
  const auto dan = f.person("Dan /Root/", 'M');
  const auto george = f.person("George /Hill/", 'M');
  const auto hannah = f.person("Hannah /Moss/", 'F');
  const auto fred = f.person("Fred /Hill/", 'M', {.birth = 18280202, .death = 19000000});
  const auto ivy = f.person("Ivy /Hill/", 'F', {.birth = 18500000});
  f.marry(adam, eve, {18250610, "York"}, {ben, cora, dan});
  f.marry(george, hannah, {}, {fred});
  f.marry(fred, cora, {}, {ivy});
}

struct Registers : testing::BrowserRig {
  Registers() {
    describe_register_family(family);
    print::PrinterSettings& s = printer->settings;
    s.translation = kAsciiBoxes;
    s.register_left_margin = 2;
    s.register_column_width = 40;
    s.register_top_margin = 1;
    s.register_usable_lines = 20;
  }
  void options(std::string_view keys) {
    if (!run) open();
    browse::draw_page(*run, 1, false);
    console.type(keys);
    register_options(*run, last);
    EXPECT_EQ(console.keys_left(), 0u);
  }
  RegisterTables last;
};

std::vector<std::string> page_of(int number, std::vector<std::string> body) {
  std::vector<std::string> page = {" ", "  Descendants of Adam ROOT" + sp(16), "  " + std::string(40, '-'),
                                   " "};
  body.resize(14, " ");
  page.insert(page.end(), body.begin(), body.end());
  page.insert(page.end(), {" ", "  " + std::string(40, '-'), sp(19) + "- " + std::to_string(number) + " -"});
  return page;
}

const std::string kIndent = sp(10);
const std::string kChildIndent = sp(18);

std::vector<std::vector<std::string>> adams_register() {
  return {
      page_of(1,
              {
                  "  Generation:  1",
                  " ",
                  "  1       Adam ROOT, born on 1 Jan 1800 in",
                  kIndent + "Ripon, Yorkshire; died in 1870.",
                  kIndent + "He married Eve WIFE, on 10 Jun",
                  kIndent + "1825 in York; born in 1805.",
                  " ",
                  kIndent + "They had the following children:",
                  " ",
                  kIndent + "2       Ben ROOT, son of Adam",
                  kChildIndent + "ROOT and Eve WIFE.",
                  " ",
                  kIndent + "+3      Cora ROOT, daughter of",
                  kChildIndent + "Adam ROOT and Eve WIFE,",
              }),
      page_of(2,
              {
                  kChildIndent + "born in Mar 1830. She",
                  kChildIndent + "married Fred HILL, son",
                  kChildIndent + "of George HILL and",
                  kChildIndent + "Hannah MOSS, born on 2",
                  kChildIndent + "Feb 1828; died in 1900.",
                  " ",
                  kIndent + "4       Dan ROOT, son of Adam",
                  kChildIndent + "ROOT and Eve WIFE.",
                  " ",
              }),
      // The generation ends at the foot of its page: no blank page follows, nor one at the end.
      page_of(3,
              {
                  "  Generation:  2",
                  " ",
                  "  3       Cora ROOT, daughter of Adam ROOT",
                  kIndent + "and Eve WIFE, born in Mar 1830.",
                  kIndent + "She married Fred HILL, son of",
                  kIndent + "George HILL and Hannah MOSS,",
                  kIndent + "born on 2 Feb 1828; died in",
                  kIndent + "1900.",
                  " ",
                  kIndent + "They had the following children:",
                  " ",
                  kIndent + "5       Ivy HILL, daughter of",
                  kChildIndent + "Fred HILL and Cora ROOT,",
                  kChildIndent + "born in 1850.",
              }),
  };
}

TEST(Register, PagesWithHeadingsParagraphsAndFooters) {
  Registers rig;
  rig.options("R\x1B");
  const std::string& out = rig.printed();
  // The printer mode command, the pages, the initialization string when the options screen is left.
  ASSERT_TRUE(out.starts_with("\x0F")) << out;
  ASSERT_TRUE(out.ends_with("\f\x1B@")) << out;
  const auto pages = printed_pages(out.substr(1, out.size() - 3));
  const auto expected = adams_register();
  ASSERT_EQ(pages.size(), expected.size());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    ASSERT_EQ(pages[p].size(), 21u) << "page " << p + 1;  // the top margin and the usable lines
    for (std::size_t i = 0; i < expected[p].size(); ++i) {
      EXPECT_EQ(pages[p][i], expected[p][i]) << "page " << p + 1 << " line " << i + 1;
    }
  }
  // The numbers stay for the index until the options screen is left.
  EXPECT_TRUE(rig.last.empty());
}

TEST(Register, DoubleSidedPrintsOddPagesThenEvenPages) {
  Registers rig;
  rig.printer->settings.register_double_sided = -1;
  rig.printer->settings.single_sheet = 1;
  // R; a pause after each of the three pages of the first pass; the reverse-paper pause; the three pauses
  // of the second pass; ESC.
  rig.options(
      "Rabc"
      "x"
      "def\x1B");
  const auto pages = printed_pages(rig.printed());
  ASSERT_EQ(pages.size(), 3u);
  auto footer = [](const std::vector<std::string>& page) { return page.back(); };
  EXPECT_EQ(footer(pages[0]), sp(19) + "- 1 -");
  EXPECT_EQ(footer(pages[1]), sp(19) + "- 3 -");
  EXPECT_EQ(footer(pages[2]), sp(19) + "- 2 -");
  EXPECT_EQ(pages[2][4], sp(18) + "born in Mar 1830. She");
  int paper_pauses = 0;
  int reverse_pauses = 0;
  for (const auto& screen : rig.console.screens_at_keys()) {
    if (screen.row_text(11, 21, 60) == "Position the paper for the next page ...") ++paper_pauses;
    if (screen.row_text(10, 27, 51) == "Right hand pages complete") ++reverse_pauses;
  }
  EXPECT_EQ(paper_pauses, 6);
  EXPECT_EQ(reverse_pauses, 1);
}

TEST(Register, TheOptionsScreen) {
  Registers rig;
  rig.options(
      "IL7\rC\x1B"
      "D\x1B");
  const platform::Screen& first = rig.console.screens_at_keys().at(0);
  EXPECT_EQ(first.row_text(7, 1, 28), "\xDA\xB4Register Printing Options\xC3");
  EXPECT_EQ(first.row_text(9, 3, 24), "Printer mode command: ");
  EXPECT_EQ(first.row_text(10, 3, 6), " 15 ");
  EXPECT_EQ(first.row_text(11, 3, 28), sp(26));  // the font size only for PostScript
  EXPECT_EQ(first.row_text(12, 3, 28), "Left margin:             2");
  EXPECT_EQ(first.row_text(13, 3, 28), "Column width:           40");
  EXPECT_EQ(first.row_text(14, 3, 28), "Usable lines per page:  20");
  EXPECT_EQ(first.row_text(15, 3, 28), "Top margin:              1");
  EXPECT_EQ(first.row_text(16, 3, 28), "Double sided printing:  No");
  EXPECT_EQ(first.row_text(18, 3, 44), "print Register report   [ESC] cancel" + sp(6));
  EXPECT_EQ(first.cell(20, 80).ch, 0xD9);  // the window ends at row 20
  EXPECT_EQ(rig.console.beeps(), 1);       // "I" before "R"
  EXPECT_EQ(rig.printer->settings.register_left_margin, 7);
  EXPECT_EQ(rig.printer->settings.register_column_width, 40);  // ESC keeps the value
  EXPECT_EQ(rig.printer->settings.register_double_sided, -1);
  // Nothing printed but the end of the job when the screen is left.
  EXPECT_EQ(rig.printed(), "\x1B@");

  // A PostScript printer shows the font size, and it becomes the size of the print.
  Registers ps;
  ps.printer->settings.postscript = 1;
  ps.options("F10\r\x1B");
  EXPECT_EQ(ps.console.screens_at_keys().at(0).row_text(11, 3, 28), "Font size:              12");
  EXPECT_EQ(ps.printer->font_size, 10);
}

TEST(Register, EscWhilePrintingStopsAfterTheParagraph) {
  Registers rig;
  rig.open();
  browse::draw_page(*rig.run, 1, false);
  rig.console.type("R");
  rig.console.type_while_busy("\x1B");
  rig.console.type("\x1B");
  register_options(*rig.run, rig.last);
  // ESC was seen after the printer mode command; the choice line now offers the index.
  EXPECT_EQ(rig.printed(), "\x0F\x1B@");
  EXPECT_EQ(rig.console.screens_at_keys().at(1).row_text(18, 3, 54),
            "print Register report   Index   [ESC] Cancel" + sp(8));
}

TEST(Register, ARegisterTooLargeForItsNumbersPrintsNothing) {
  // Two children of the root marry each other and have 16400 children, each listed under both parents:
  // 32800 numbers.
  testing::BrowserRig rig;
  testing_support::FamilyBuilder& f = rig.family;
  const auto root = f.person("Root /Big/", 'M');
  const auto wife = f.person("Wife /Big/", 'F');
  const auto son = f.person("Son /Big/", 'M');
  const auto daughter = f.person("Daughter /Big/", 'F');
  std::vector<common::RecordNumber> kids;
  for (int i = 0; i < 16400; ++i) kids.push_back(f.person("", i % 2 ? 'M' : 'F'));
  f.marry(root, wife, {}, {son, daughter});
  f.marry(son, daughter, {}, kids);
  browse::RunState& s = rig.open();
  EXPECT_TRUE(plan_register(s.db, s.tables, root).too_large);
  browse::draw_page(s, 1, false);
  rig.console.type("RxI\x1B");
  RegisterTables last;
  register_options(s, last);
  const platform::Screen& notice = rig.console.screens_at_keys().at(1);
  EXPECT_NE(notice.dump().find("need more than 32767 register numbers"), std::string::npos) << notice.dump();
  EXPECT_NE(notice.dump().find("Nothing has been printed."), std::string::npos);
  // Not even the printer mode command; the index has no register to list and beeps.
  EXPECT_EQ(rig.printed(), "\x1B@");
  EXPECT_EQ(rig.console.beeps(), 1);
}

TEST(Register, TheIndexListsTheRegisterWithTheSpouses) {
  Registers rig;
  // "I" before "R" beeps. Then R prints the register, I opens the index options and their I prints the
  // index, which returns to the register's options; ESC.
  rig.options("IRII\x1B");
  EXPECT_EQ(rig.console.beeps(), 1);
  const std::string& out = rig.printed();
  const auto index = out.find("INDEX");
  ASSERT_NE(index, std::string::npos) << out;
  const auto lines = printed_lines(out.substr(index));
  const std::string g = sp(16);
  // Fred and Eve married into the register: they carry the generation and number of Cora and of Adam.
  const std::vector<std::string> expected = {
      "INDEX",
      "",
      g + std::string(60, '-'),
      g + "Name                 Born Died   ID#  Self   Par   Gen  Reg#",
      g + std::string(60, '-'),
      "",
      g +
          "\x1B"
          "EHILL\x1B"
          "F " +
          std::string(55, '-'),
      g + " Fred .............. 1828 1900     8     2     3     2     3",
      g + " Ivy ............... 1850 ....     9           2     3     5",
      g +
          "\x1B"
          "EROOT\x1B"
          "F " +
          std::string(55, '-'),
      g + " Adam .............. 1800 1870     1     1           1     1",
      g + " Ben ............... .... ....     3           1     2     2",
      g + " Cora .............. 1830 ....     4     2     1     2     3",
      g + " Dan ............... .... ....     5           1     2     4",
      g +
          "\x1B"
          "EWIFE\x1B"
          "F " +
          std::string(55, '-'),
      g + " Eve ............... 1805 ....     2     1           1     1",
  };
  ASSERT_GE(lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(lines[expected.size()], "");
}

TEST(Register, PostScriptRendersWithTheShippedFont) {
  Registers rig;
  print::PrinterSettings& s = rig.printer->settings;
  s.postscript = 1;
  s.init_string.clear();
  s.register_mode_command.clear();
  s.translation = std::string(print::kTranslationSource);
  rig.options("R\x1B");
  const testing::Rendering r = testing::render_with_ghostscript(rig.printed());
  ASSERT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  for (const char* text : {"Descendants of Adam ROOT", "\u2500\u2500\u2500\u2500", "Generation:  1",
                           "1       Adam ROOT, born on 1 Jan 1800 in", "They had the following children:",
                           "+3      Cora ROOT, daughter of", "- 3 -", "5       Ivy HILL, daughter of"}) {
    EXPECT_NE(r.text.find(text), std::string::npos) << text << "\n" << r.text;
  }
}

}  // namespace
}  // namespace krw::reports
