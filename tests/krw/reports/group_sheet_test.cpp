#include "krw/reports/group_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/blanks.h"
#include "krw/reports/group_sheet_options.h"
#include "tests/krw/print_rig.h"
#include "tests/krw/run_rig.h"

namespace krw::reports {
namespace {

using testing::kAsciiBoxes;
using testing::printed_lines;
using testing::printed_pages;

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// `text` filled with blanks to `width`.
std::string fill(std::string text, int width) {
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

TEST(GroupSheet, SplitCellBreaksAfterTheLastBlankThatFits) {
  struct Case {
    std::string_view text;
    std::string_view prefix;
    int width;
    std::string first;
    std::string second;
  };
  const Case cases[] = {
      // No text: no prefix either.
      {"", "B)", 22, sp(22), sp(22)},
      {"Leeds", "B)", 22, fill("B)Leeds", 22), sp(22)},
      // Exactly the room after the prefix.
      {"Twenty characters!!!", "C)", 22, "C)Twenty characters!!!", sp(22)},
      {"Ripon, Yorkshire, England", "C)", 22, fill("C)Ripon, Yorkshire, ", 22), fill("England", 22)},
      // The blank at the last place of the room still counts; the rest is cut to the cell.
      {"Nineteen characters Westmorland Cumberland Northumberland", "B)", 22,
       fill("B)Nineteen characters ", 22), "Westmorland Cumberland"},
      {"Newcastle upon Tyne, Northumberland", "", 23, fill("Newcastle upon Tyne, ", 23),
       fill("Northumberland", 23)},
      // No blank within the room: the word is cut, and the second line starts after the first blank.
      {"Llanfairpwllgwyngyllgogerych, Anglesey, Wales", "B)", 22, "B)Llanfairpwllgwyngyll",
       fill("Anglesey, Wales", 22)},
      {"Wolverhamptonshireborough", "", 23, "Wolverhamptonshireborou", sp(23)},
  };
  for (const Case& c : cases) {
    const CellLines lines = split_cell(c.text, c.prefix, c.width);
    EXPECT_EQ(lines.first, c.first) << c.text;
    EXPECT_EQ(lines.second, c.second) << c.text;
  }
}

// Page 1: Henry and Ann, John's parents; page 2: John and Mary with Alice and Bob; page 3: Tom, Mary's
// father, with a wife the database builder added; page 4: Bob and Carol, Bob split by the collapse pass;
// pages 5 and 6: John's second and third marriages, to Sue and Kate.
void describe_sheet_family(testing_support::FamilyBuilder& f) {
  const auto henry = f.person("Henry /Smith/", 'M', {.birth = 18200000});
  const auto ann = f.person("Ann /Jones/", 'F');
  const auto john = f.person("John Henry /Smith/", 'M',
                             {.birth = 18500315,
                              .birth_place = "Leeds, Yorkshire",
                              .christening = 18500401,
                              .christening_place = "St Peter, Leeds",
                              .death = 19100000,
                              .death_place = "Harrogate"});
  const auto mary = f.person("Mary /Brown/", 'F', {.birth = 18521224});
  const auto tom = f.person("Tom /Brown/", 'M');
  const auto alice =
      f.person("Alice /Smith/", 'F', {.birth = 18760000, .christening_place = "Ripon, Yorkshire, England"});
  const auto bob = f.person("Bob /Smith/", 'M',
                            {.birth = 18780202,
                             .birth_place = "Kirkby Lonsdale, Westmorland, England",
                             .death = 19500605,
                             .death_place = "Tynemouth Priory, Northumberland"});
  const auto carol = f.person("Carol /White/", 'F');
  const auto sue = f.person("Sue /Green/", 'F');
  const auto kate = f.person("Kate /Black/", 'F');
  f.marry(henry, ann, {}, {john});
  f.marry(tom, 0, {}, {mary});
  f.marry(john, mary, {18750601, "Boston"}, {alice, bob});
  f.marry(bob, carol, {19000101, "York"});
  f.marry(john, sue);
  f.marry(john, kate);
  // Bob reached along two lines: his copy takes Carol, his record keeps his parents.
  f.split(bob);
}

struct Sheets : testing::BrowserRig {
  Sheets() {
    describe_sheet_family(family);
    printer->settings.translation = kAsciiBoxes;
  }
  // Runs the options screen from `page` on the keys.
  void options(long page, std::string_view keys) {
    if (!run) open();
    run->current_page = page;
    browse::draw_page(*run, page, false);
    console.type(keys);
    group_options(*run, range);
    EXPECT_EQ(console.keys_left(), 0u);
  }
  ChartRange range;
};

const std::string kTableTop = "+===+" + std::string(29, '=') + "+" + std::string(12, '=') + "+" +
                              std::string(22, '=') + "+" + std::string(12, '=') + "+" + std::string(10, '=') +
                              "+=+" + std::string(23, '=') + "+" + std::string(10, '=') + "+";
const std::vector<std::string> kTableHeading = {
    "|SEX|           CHILDREN          | BIRTH DATE |   B)IRTH or C)HRIS   | MARR DATE  | DEATH DATE |      "
    "DEATH PLACE      |  RECORD  |",
    "|   |                             | CHRIS DATE |        PLACE         |      FIRST SPOUSE       |       "
    " "
    "               |  NUMBER  |",
    "+===+=============================+============+======================+============+============+======="
    "================+==========+",
};
const std::string kRowRule =
    "+---+-----------------------------+------------+----------------------+------------+------------+-------"
    "--"
    "--------------+----------+";
const std::string kBottomRule =
    "+---+-----------------------------+------------+----------------------+-------------------------+-------"
    "--"
    "--------------+----------+";

std::vector<std::string> blank_row(int k) {
  const std::string number = (k < 10 ? "  " : " ") + std::to_string(k);
  return {"|" + number + "|" + sp(29) + "|" + sp(11) + " |" + sp(22) + "|" + sp(11) + " |" + sp(11) + " |" +
              sp(23) + "|" + sp(10) + "|",
          "|   |" + sp(29) + "|" + sp(11) + " |" + sp(22) + "|" + sp(25) + "|" + sp(23) + "|          |"};
}

// The sheet of John and Mary, page 2, as the form lays it out.
std::vector<std::string> johns_sheet() {
  const std::string strip = "  " + sp(35);
  std::vector<std::string> lines = {
      "| HUSBAND: " + fill("John Henry SMITH", 83) + "# HUSB: " + fill("John Henry SMITH", 26) + "1850",
      "|" + sp(93) + "# WIFE: " + fill("Mary BROWN", 26) + "1852",
      "| BORN: 15 Mar 1850  PLACE: " + fill("Leeds, Yorkshire", 65) + " #",
      "| CHR:   1 Apr 1850  PLACE: " + fill("St Peter, Leeds", 65) + " # PREPARED BY:",
      "| MARR:  1 Jun 1875  PLACE: " + fill("Boston", 65) + " #" + strip,
      "| DIED:        1910  PLACE: " + fill("Harrogate", 65) + " #" + strip,
      "| BUR:               PLACE: " + sp(65) + " #" + strip,
      "| FATHER: " + fill("Henry SMITH", 37) + " MOTHER: " + fill("Ann JONES", 37) + " #" + strip,
      "| RECORD NUMBER: " + fill("3", 31) + "OTHER WIVES: " + fill("2", 33) + "#",
      "+" + std::string(93, '=') + "+ PAGE: 2",
      "| WIFE:    " + fill("Mary BROWN", 83) + "#",
      "|" + sp(93) + "#",
      "| BORN: 24 Dec 1852  PLACE: " + sp(65) + " #",
      "| CHR:               PLACE: " + sp(65) + " #",
      "| DIED:              PLACE: " + sp(65) + " #",
      "| BUR:               PLACE: " + sp(65) + " #",
      "| FATHER: " + fill("Tom BROWN", 37) + " MOTHER: " + sp(37) + " #",
      "| RECORD NUMBER: " + fill("4", 31) + "OTHER HUSBS: " + fill("0", 33) + "#",
      kTableTop,
  };
  lines.insert(lines.end(), kTableHeading.begin(), kTableHeading.end());
  lines.insert(lines.end(),
               {
                   "|  1|" + fill("Alice SMITH", 29) + "|       1876 |" + fill("C)Ripon, Yorkshire,", 22) +
                       "|" + sp(11) + " |" + sp(11) + " |" + sp(23) + "|    6     |",
                   "| F |" + sp(29) + "|" + sp(11) + " |" + fill("England", 22) + "|" + sp(25) + "|" +
                       sp(23) + "|          |",
                   kRowRule,
                   "|  2|" + fill("Bob SMITH", 29) + "| 2 Feb 1878 |" + fill("B)Kirkby Lonsdale,", 22) +
                       "| 1 Jan 1900 | 5 Jun 1950 |" + fill("Tynemouth Priory,", 23) + "|    7     |",
                   "| M |" + sp(29) + "|" + sp(11) + " |" + fill("Westmorland, England", 22) + "|" +
                       fill("Carol WHITE", 25) + "|" + fill("Northumberland", 23) + "|          |",
                   kRowRule,
               });
  for (int k = 3; k <= 10; ++k) {
    const auto row = blank_row(k);
    lines.insert(lines.end(), row.begin(), row.end());
    lines.push_back(k == 10 ? kBottomRule : kRowRule);
  }
  return lines;
}

TEST(GroupSheet, ThisFamilyIsOneSheetOf52Lines) {
  Sheets rig;
  rig.options(2, "T\x1B");
  const std::string& out = rig.printed();
  // The printer mode command before, the page eject after, the initialization string at the end.
  ASSERT_TRUE(out.starts_with("\x1B\x0F")) << out;
  ASSERT_TRUE(out.ends_with("\r\n\f\x1B@"));
  const auto lines = printed_lines(out.substr(2, out.size() - 5));
  ASSERT_EQ(lines.size(), 52u);
  const auto expected = johns_sheet();
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST(GroupSheet, TheFramesAreBoxCharacters) {
  Sheets rig;
  rig.open();
  browse::draw_page(*rig.run, 3, false);
  const auto pages = group_sheet_pages(rig.run->db, rig.run->tables, rig.run->page, 3);
  ASSERT_EQ(pages.size(), 1u);
  const auto& lines = pages[0];
  ASSERT_EQ(lines.size(), 52u);
  auto repeat = [](int n, char c) { return std::string(static_cast<std::size_t>(n), c); };
  const std::string d = "\xCD";  // ═
  EXPECT_EQ(lines[0].substr(0, 11), "\xB3 HUSBAND: ");
  EXPECT_EQ(lines[0].substr(94, 8), "\xBA HUSB: ");
  EXPECT_EQ(lines[9], "\xC6" + repeat(93, '\xCD') + "\xB9 PAGE: 3");
  EXPECT_EQ(lines[18], "\xC6" + repeat(3, '\xCD') + "\xD1" + repeat(29, '\xCD') + "\xD1" +
                           repeat(12, '\xCD') + "\xD1" + repeat(22, '\xCD') + "\xD1" + repeat(12, '\xCD') +
                           "\xD1" + repeat(10, '\xCD') + "\xCA" + d + "\xD1" + repeat(23, '\xCD') + "\xD1" +
                           repeat(10, '\xCD') + "\xB8");
  EXPECT_EQ(lines[21], "\xC6" + repeat(3, '\xCD') + "\xD8" + repeat(29, '\xCD') + "\xD8" +
                           repeat(12, '\xCD') + "\xD8" + repeat(22, '\xCD') + "\xD8" + repeat(12, '\xCD') +
                           "\xD1" + repeat(12, '\xCD') + "\xD8" + repeat(23, '\xCD') + "\xD8" +
                           repeat(10, '\xCD') + "\xB5");
  EXPECT_EQ(lines[24], "\xC3" + repeat(3, '\xC4') + "\xC5" + repeat(29, '\xC4') + "\xC5" +
                           repeat(12, '\xC4') + "\xC5" + repeat(22, '\xC4') + "\xC5" + repeat(12, '\xC4') +
                           "\xC2" + repeat(12, '\xC4') + "\xC5" + repeat(23, '\xC4') + "\xC5" +
                           repeat(10, '\xC4') + "\xB4");
  EXPECT_EQ(lines[51], "\xC0" + repeat(3, '\xC4') + "\xC1" + repeat(29, '\xC4') + "\xC1" +
                           repeat(12, '\xC4') + "\xC1" + repeat(22, '\xC4') + "\xC1" + repeat(25, '\xC4') +
                           "\xC1" + repeat(23, '\xC4') + "\xC1" + repeat(10, '\xC4') + "\xD9");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 132u);
  for (std::size_t i = 18; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 132u) << i;
}

// A couple with `children` children, the children numbered by name.
void describe_large_family(testing_support::FamilyBuilder& f, int children) {
  const auto dad = f.person("Dad /Many/", 'M', {.birth = 18000000});
  const auto mum = f.person("Mum /Many/", 'F');
  std::vector<common::RecordNumber> kids;
  for (int i = 1; i <= children; ++i)
    kids.push_back(f.person("Kid" + std::to_string(i) + " /Many/", i % 2 ? 'M' : 'F'));
  f.marry(dad, mum, {}, kids);
}

// The child rows of a sheet's pages: for each page, the numbers in the first column of its rows and the
// names of the children in them ("" for a blank row).
std::vector<std::vector<std::pair<int, std::string>>> child_rows(
    const std::vector<std::vector<std::string>>& pages) {
  std::vector<std::vector<std::pair<int, std::string>>> rows;
  for (const auto& page : pages) {
    rows.emplace_back();
    for (const std::string& line : page) {
      if (line.size() == 132 && line[0] == '\xB3' && line[4] == '\xB3' && line[3] != ' ' &&
          line.substr(1, 3) != "SEX") {
        rows.back().emplace_back(std::stoi(line.substr(1, 3)), std::string(common::trim(line.substr(5, 29))));
      }
    }
  }
  return rows;
}

TEST(GroupSheet, ChildrenBeyondTheTenthGoOnOverPagesOfSeventeen) {
  struct Case {
    int children;
    std::vector<std::size_t> page_lines;
  };
  // Page 1: 52 lines and the note; every further page: its top, the heading and 17 rows of 3 lines.
  const Case cases[] = {{0, {52}},      {10, {52}},         {12, {53, 55}},
                        {27, {53, 55}}, {28, {53, 56, 55}}, {45, {53, 56, 56, 55}}};
  for (const Case& c : cases) {
    testing::BrowserRig rig;
    describe_large_family(rig.family, c.children);
    browse::RunState& s = rig.open();
    browse::draw_page(s, 1, false);
    const auto pages = group_sheet_pages(s.db, s.tables, s.page, 1);
    std::vector<std::size_t> sizes;
    for (const auto& page : pages) sizes.push_back(page.size());
    EXPECT_EQ(sizes, c.page_lines) << c.children;
    const auto rows = child_rows(pages);
    int next = 1;
    for (std::size_t p = 0; p < rows.size(); ++p) {
      ASSERT_EQ(rows[p].size(), p == 0 ? 10u : 17u) << c.children;
      for (const auto& [number, name] : rows[p]) {
        EXPECT_EQ(number, next) << c.children;
        EXPECT_EQ(name, next <= c.children ? "Kid" + std::to_string(next) + " MANY" : "") << c.children;
        ++next;
      }
    }
    // Nobody is left out, and no page is all blank rows.
    EXPECT_GT(next - 1, c.children - 1);
    EXPECT_LE(next - 1 - c.children, c.children > 10 ? 16 : 10) << c.children;
    for (std::size_t p = 0; p + 1 < pages.size(); ++p)
      EXPECT_EQ(pages[p].back(), "Children continued on next page");
    if (pages.size() > 1) {
      const std::string& top = pages[1][0];
      EXPECT_EQ(top.substr(0, 5), "\xD5\xCD\xCD\xCD\xD1");
      EXPECT_EQ(top.substr(top.size() - 11), std::string(10, '\xCD') + "\xB8");
      EXPECT_EQ(top.substr(94, 3), "\xCD\xCD\xD1");  // no strip above the table on later pages
      EXPECT_EQ(pages[1][1].substr(1, 3), "SEX");
    }
  }
}

TEST(GroupSheet, TheFirstRecordNumberAndTheSpouseOfAPersonSplitByTheCollapsePass) {
  // Albert (record 2) marries Victoria and, later, Louise; his first record is split, so the copy (record
  // 7) is Victoria's husband. Their son Leo is split too: his copy married Rose.
  testing::BrowserRig rig;
  testing_support::FamilyBuilder& f = rig.family;
  const auto victoria = f.person("Victoria /Hanover/", 'F');
  const auto albert = f.person("Albert /Coburg/", 'M', {.birth = 18190826});
  const auto louise = f.person("Louise /Gotha/", 'F');
  const auto leo = f.person("Leo /Coburg/", 'M');
  const auto rose = f.person("Rose /Tudor/", 'F');
  f.marry(albert, victoria, {}, {leo});  // records 2 and 1
  f.marry(albert, louise);               // Albert's record 6 and 3
  f.marry(leo, rose);                    // records 4 and 5
  const auto albert_copy = f.split(albert);
  const auto leo_copy = f.split(leo);
  ASSERT_EQ(albert_copy, 7);
  ASSERT_EQ(leo_copy, 8);
  browse::RunState& s = rig.open();
  browse::draw_page(s, 1, false);
  ASSERT_EQ(s.page.husband_number, albert_copy);
  const auto lines = group_sheet_pages(s.db, s.tables, s.page, 1).at(0);
  EXPECT_EQ(lines[0].substr(11, 20), "Albert COBURG       ");
  EXPECT_EQ(lines[8].substr(0, 17 + 31 + 13 + 33),
            "\xB3 RECORD NUMBER: " + fill("2", 31) + "OTHER WIVES: " + fill("1", 33));
  // Leo: record 4 in the table, his first spouse Rose.
  EXPECT_EQ(lines[22].substr(5, 29), fill("Leo COBURG", 29));
  EXPECT_EQ(lines[22].substr(121, 10), "    4     ");
  EXPECT_EQ(lines[23].substr(71, 25), fill("Rose TUDOR", 25));
}

// The family page numbers of the sheets in a print file, in the order printed.
std::vector<long> sheets_printed(const std::string& out) {
  std::vector<long> pages;
  for (const auto& line : printed_lines(out)) {
    const auto at = line.find("+ PAGE: ");
    if (at == 94) pages.push_back(std::stol(line.substr(at + 8)));
  }
  return pages;
}

TEST(GroupSheet, SetsOfFamilies) {
  {
    Sheets rig;
    rig.options(2, "A\x1B");
    EXPECT_EQ(sheets_printed(rig.printed()), (std::vector<long>{1, 2, 3, 4, 5, 6}));
    // Every sheet ends with a page eject; no title page; the job ends with the initialization string.
    EXPECT_EQ(printed_pages(rig.printed()).size(), 6u);
    EXPECT_TRUE(rig.printer->close_request);
    const auto& screens = rig.console.screens_at_keys();
    // The browser's page is drawn again, and the options screen is back.
    EXPECT_EQ(screens.back().row_text(9, 14, 28), ui::center_text("John", 15));
    EXPECT_EQ(screens.back().row_text(13, 2, 38),
              "\xB4"
              "Family Group Sheet Printing Options\xC3");
  }
  {
    // Double-sided range 1 to 4: odd pages, the reverse-paper pause, even pages.
    Sheets rig;
    rig.options(2, "DR1\r4\rYx\x1B");
    EXPECT_EQ(sheets_printed(rig.printed()), (std::vector<long>{1, 3, 2, 4}));
    const auto& screens = rig.console.screens_at_keys();
    EXPECT_EQ(screens.at(7).row_text(10, 27, 51), "Right hand pages complete");
    EXPECT_EQ(screens.at(7).row_text(25, 6, 55), "Printing pages.....Printing page      4  to      4");
    EXPECT_EQ(screens.at(7).row_text(25, 68, 79), "[ESC] Cancel");
  }
  {
    // ESC at the reverse-paper pause ends the job after its first pass; the range typed is kept.
    Sheets rig;
    rig.options(2, "DR2\r5\rY\x1B\x1B");
    EXPECT_EQ(sheets_printed(rig.printed()), (std::vector<long>{3, 5}));
    EXPECT_EQ(rig.range.first, 2);
    EXPECT_EQ(rig.range.last, 5);
  }
  {
    // ESC at the question: back to the options, nothing printed but the end of the job.
    Sheets rig;
    rig.options(2, "R\r\r\x1B\x1B");
    EXPECT_EQ(rig.printed(), "\x1B@");
    EXPECT_FALSE(rig.printer->close_request);
  }
  {
    // The families of the last wall chart: those whose husband or wife has a place on it.
    Sheets rig;
    rig.open();
    rig.run->chart.chart_row[4] = 1;  // Mary, wife on page 2
    rig.run->chart.chart_row[9] = 3;  // Sue, wife on page 5
    rig.options(2, "W\x1B");
    EXPECT_EQ(sheets_printed(rig.printed()), (std::vector<long>{2, 5}));
  }
}

TEST(GroupSheet, EscWhilePrintingStopsTheJob) {
  Sheets rig;
  rig.open();
  rig.run->current_page = 2;
  browse::draw_page(*rig.run, 2, false);
  rig.console.type("A");
  rig.console.type_while_busy("\x1B");
  rig.console.type("\x1B");
  group_options(*rig.run, rig.range);
  // ESC was seen after the printer mode command: not a line of a sheet was printed, and the job's end
  // still puts the printer back with the initialization string.
  EXPECT_EQ(rig.printed(), "\x1B\x0F\x1B@");
  EXPECT_TRUE(rig.printer->close_request);
  EXPECT_EQ(rig.screen.row_text(23, 35, 44), "Page     2");
}

TEST(GroupSheet, ADeviceErrorIsTriedAgainOrGivesTheJobUp) {
  for (const bool give_up : {false, true}) {
    Sheets rig;
    // The disk is full when the job begins; any key tries again, ESC gives the job up.
    rig.channel->fail_next({61});
    rig.options(2, give_up ? "A\x1B\x1B" : "Ax\x1B");
    EXPECT_EQ(rig.console.screens_at_keys().at(1).row_text(12, 29, 51), "       Disk full       ");
    EXPECT_TRUE(rig.printer->close_request);
    const std::vector<long> expected = give_up ? std::vector<long>{} : std::vector<long>{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(sheets_printed(rig.printed()), expected);
    if (!give_up) {
      EXPECT_TRUE(rig.printed().starts_with("\x1B\x0F| HUSBAND: Henry SMITH"));
    }
  }
}

TEST(GroupSheet, TheOptionsScreen) {
  Sheets rig;
  rig.options(2, "DF\x1B");
  const auto& screens = rig.console.screens_at_keys();
  const platform::Screen& first = screens.at(0);
  EXPECT_EQ(first.row_text(13, 1, 38),
            "\xDA\xB4"
            "Family Group Sheet Printing Options\xC3");
  EXPECT_EQ(first.row_text(15, 3, 24), "Printer mode command: ");
  EXPECT_EQ(first.row_text(16, 3, 7), "27,15");
  EXPECT_EQ(first.row_text(17, 3, 28), "Double sided printing:  No");
  EXPECT_EQ(first.row_text(18, 3, 28), sp(26));  // no font size for a text printer
  EXPECT_EQ(first.row_text(20, 3, 70),
            "Print: This family   All families   Range of families  Index" + sp(8));
  EXPECT_EQ(first.row_text(21, 10, 45), "Last Wall chart   [ESC] cancel      ");
  EXPECT_EQ(first.cell(23, 1).ch, 0xC0);  // the window ends above the prompt line
  EXPECT_EQ(first.row_text(25, 1, 80), sp(80));
  EXPECT_EQ(screens.at(1).row_text(17, 26, 28), "Yes");
  EXPECT_EQ(rig.printer->settings.group_double_sided, -1);
  EXPECT_EQ(rig.console.beeps(), 1);  // "F" is for PostScript printers

  // Modified families only for a database that keeps update marks; ESC at the date prints nothing.
  Sheets marked;
  marked.options(2, "M\x1B");
  EXPECT_EQ(marked.console.beeps(), 1);
  marked.family.record(1).last_update = 1;
  marked.open();
  marked.options(2, "M\x1B\x1B");
  EXPECT_EQ(marked.console.screens_at_keys().at(2).row_text(20, 3, 74),
            "Print: This family   All families   Range of families  Modified families");
  EXPECT_FALSE(marked.printer->close_request);
  marked.options(2, "M01 Jan 1990\r\x1B");
  EXPECT_EQ(sheets_printed(marked.printed()), std::vector<long>{});  // no page counts as modified
  EXPECT_TRUE(marked.printer->close_request);
}

TEST(GroupSheet, PostScriptSheetsRenderWithTheShippedFont) {
  Sheets rig;
  print::PrinterSettings& s = rig.printer->settings;
  s.postscript = 1;
  s.init_string.clear();
  s.group_mode_command.clear();
  s.translation = std::string(print::kTranslationSource);
  rig.options(2, "F9\rT\x1B");
  EXPECT_EQ(rig.printer->font_size, 9);
  const std::string& out = rig.printed();
  EXPECT_NE(out.find(" 9 scalefont setfont"), std::string::npos);
  const testing::Rendering r = testing::render_with_ghostscript(out);
  ASSERT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  for (const char* text :
       {"HUSBAND: John Henry SMITH", "HUSB: John Henry SMITH", "1850", "PREPARED BY:", "OTHER WIVES: 2",
        "PAGE: 2", "B)IRTH or C)HRIS", "C)Ripon, Yorkshire,", "Carol WHITE", "\u2502  1\u2502Alice SMITH",
        "\u255E\u2550\u2550\u2550\u256A", "\u2561"}) {
    EXPECT_NE(r.text.find(text), std::string::npos) << text << "\n" << r.text;
  }
}

}  // namespace
}  // namespace krw::reports
