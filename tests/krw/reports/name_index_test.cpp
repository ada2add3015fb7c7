#include "krw/reports/name_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/krw/print_rig.h"
#include "tests/krw/run_rig.h"

namespace krw::reports {
namespace {

using testing::kAsciiBoxes;
using testing::printed_lines;
using testing::printed_pages;

// An index printer with readable control strings: "<" and ">" for bold, no mode command, no
// initialization string, box characters as ASCII.
struct Index : testing::BrowserRig {
  void open_index() {
    open();
    print::PrinterSettings& s = printer->settings;
    s.bold_on = "<";
    s.bold_off = ">";
    s.index_mode_command.clear();
    s.init_string.clear();
    s.translation = kAsciiBoxes;
  }
  void print(std::string_view keys = "I") {
    console.type(keys);
    print_index(*run);
    EXPECT_EQ(console.keys_left(), 0u);
  }
};

// Abel married Bea, then Cara; their children are a son without given names and Eve, who married Finn
// and was split into two records; Dan married a wife the database builder had to add.
struct Families : Index {
  Families() {
    const auto abel = family.person("Abel /Ash/", 'M', {.birth = 18300000});
    const auto bea = family.person("Bea /Birch/", 'F', {.birth = 18320000, .death = 18600000});
    const auto cara = family.person("Cara /Cole/", 'F');
    const auto nameless = family.person("/Ash/", 'M');
    const auto dan = family.person("Dan /Dunn/", 'M');
    const auto eve = family.person("Eve Mary /Ash/", 'F', {.birth = 18550000});
    const auto finn = family.person("Finn /Fox/", 'M');
    family.marry(abel, bea, {}, {nameless, eve});
    family.marry(abel, cara);
    family.marry(dan, 0);
    family.split(family.marry(finn, eve).wife);
    open_index();
  }
};

TEST(NameIndex, OnePageOfEntriesUnderTheirSurnames) {
  Families rig;
  rig.print();
  std::vector<std::string> expected(6, "");
  const std::string g(16, ' ');
  const std::string rule(60, '-');
  expected.insert(expected.end(),
                  {
                      g + "INDEX",
                      "",
                      g + rule,
                      g + "Name                             Born Died   ID#  Self   Par",
                      g + rule,
                      "",
                      // The partner that was added for Dan has no name: no entry, and no heading over
                      // nothing. The collapse copy of Eve is left out; her entry has the page of her
                      // marriage.
                      "                <ASH> --------------------------------------------------------",
                      "                 First name unknown ............ .... ....     4           1",
                      "                 Abel .......................... 1830 ....     1     1      ",
                      "                  Other marriage ............... 1830 ....     1     2      ",
                      "                 Eve Mary ...................... 1855 ....     6     4     1",
                      "                <BIRCH> ------------------------------------------------------",
                      "                 Bea ........................... 1832 1860     2     1      ",
                      "                <COLE> -------------------------------------------------------",
                      "                 Cara .......................... .... ....     3     2      ",
                      "                <DUNN> -------------------------------------------------------",
                      "                 Dan ........................... .... ....     5     3      ",
                      "                <FOX> --------------------------------------------------------",
                      "                 Finn .......................... .... ....     7     4      ",
                  });
  expected.insert(expected.end(), 34, "");
  expected.push_back(std::string(45, ' ') + "I1\f");
  const auto lines = printed_lines(rig.printed());
  EXPECT_EQ(lines, expected);
  // An entry: 17 blanks, the name field of 31 characters and the 28 of the trailing columns.
  EXPECT_EQ(lines.at(14).size(), 76u);
}

// People of two surnames, all unmarried: Ann to Fay AAA (records 1 to 6), Gus and Hal BBB (7, 8).
struct TwoSurnames : Index {
  explicit TwoSurnames(bool with_hal = true) {
    for (const char* name : {"Ann", "Bea", "Cal", "Dee", "Eve", "Fay"})
      family.person(std::string(name) + " /Aaa/", 'F');
    family.person("Gus /Bbb/", 'M');
    if (with_hal) family.person("Hal /Bbb/", 'M');
    open_index();
    // Pages of 12 lines: no top margin, a column of 40 with 11 characters for names.
    print::PrinterSettings& s = printer->settings;
    s.index_left_margin = 0;
    s.index_binding = 0;
    s.index_column_width = 40;
    s.index_top_margin = 0;
    s.index_usable_lines = 12;
  }
};

std::string entry(const char* name, int record) {
  return std::string(" ") + name + " ....... .... ....     " + std::to_string(record) + std::string(12, ' ');
}

const std::vector<std::string> kHeader = {std::string(40, '-'), "Name         Born Died   ID#  Self   Par",
                                          std::string(40, '-'), ""};

std::vector<std::string> page(std::vector<std::string> lines, int number, bool header = true) {
  if (header) lines.insert(lines.begin(), kHeader.begin(), kHeader.end());
  lines.resize(11, "");
  lines.push_back(std::string(19, ' ') + "I" + std::to_string(number));
  return lines;
}

const std::string kAaa = "<AAA> " + std::string(36, '-');
const std::string kAaaContinued = "<AAA> (continued) " + std::string(24, '-');

TEST(NameIndex, PageBreaksFootersAndContinuedHeadings) {
  TwoSurnames rig;
  rig.print();
  const std::string bbb = "<BBB> " + std::string(36, '-');
  const std::string bbb_continued = "<BBB> (continued) " + std::string(24, '-');
  std::vector<std::vector<std::string>> expected = {
      // A page ends before an entry that would leave fewer than 3 lines: 3 empty lines and the footer.
      page({"INDEX", "", kHeader[0], kHeader[1], kHeader[2], kHeader[3], kAaa, entry("Ann", 1)}, 1, false),
      page({kAaaContinued, entry("Bea", 2), entry("Cal", 3), entry("Dee", 4)}, 2),
      // ... or after an entry that leaves 2 lines: 2 empty lines and the footer.
      page({kAaaContinued, entry("Eve", 5), entry("Fay", 6), bbb, entry("Gus", 7)}, 3),
      page({bbb_continued, entry("Hal", 8)}, 4),
  };
  EXPECT_EQ(printed_pages(rig.printed()), expected);
  EXPECT_TRUE(rig.printed().ends_with("I4\f"));

  // When the last entry fills its page, the footer is followed by one page eject and no empty page.
  TwoSurnames filled(false);
  filled.print();
  expected.pop_back();
  EXPECT_EQ(printed_pages(filled.printed()), expected);
  EXPECT_TRUE(filled.printed().ends_with("I3\f"));
}

// Five people without a surname, then Gus and Hal BBB, each married and split (their collapse copies
// have no entry of their own), on pages of 12 lines.
struct NoSurnames : Index {
  NoSurnames() {
    for (const char* name : {"Ann", "Bea", "Cal", "Dee", "Eve"}) family.person(name, 'F');
    const auto gus = family.person("Gus /Bbb/", 'M');
    const auto hal = family.person("Hal /Bbb/", 'M');
    family.split(family.marry(gus, family.person("Ida /Ccc/", 'F')).husband);
    family.split(family.marry(hal, family.person("Joy /Ddd/", 'F')).husband);
    open_index();
    print::PrinterSettings& s = printer->settings;
    s.index_left_margin = 0;
    s.index_binding = 0;
    s.index_column_width = 40;
    s.index_top_margin = 0;
    s.index_usable_lines = 12;
  }
};

// People without a surname are one group too: it gets its continued heading on the next page like any
// other.
TEST(NameIndex, TheGroupWithoutSurnameIsContinuedOnTheNextPage) {
  NoSurnames rig;
  rig.print();
  const auto pages = printed_pages(rig.printed());
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[0].at(6), "<LAST NAME UNKNOWN> " + std::string(22, '-'));
  EXPECT_EQ(pages[1].at(4), "<LAST NAME UNKNOWN> (continued) " + std::string(10, '-'));
}

// The percent shown counts the entries, not the records: collapse copies have none. The second pass of
// double-sided printing goes on from 50 to 100.
TEST(NameIndex, ThePercentDoneReachesItsEndWithCollapseCopies) {
  NoSurnames rig;
  rig.printer->settings.index_double_sided = -1;
  rig.printer->settings.index_usable_lines = 16;  // two pages: the second pass prints the last
  rig.console.keep_polled_screens();
  rig.print("Ix");
  std::vector<std::string> shown;
  for (const platform::Screen& screen : rig.console.polled_screens()) {
    if (screen.row_text(12, 26, 52) == "Current Page     % Complete")
      shown.push_back(screen.row_text(13, 44, 49));
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << shown.front() << " ... " << shown.back();
  EXPECT_EQ(shown.back(), "100.00");
}

// The wall chart's index lists only the people on the chart, with their row and column, under the date
// and time of the chart; its column must leave room for the two further columns.
TEST(NameIndex, TheWallChartIndexListsThePeopleOnTheChartWithTheirPlaces) {
  TwoSurnames rig;
  rig.printer->settings.index_column_width = 52;
  rig.printer->settings.index_usable_lines = 54;
  rig.run->chart = wallchart::ChartModel(8);
  rig.run->chart.chart_row[2] = 3;
  rig.run->chart.chart_col[2] = 14;
  rig.run->chart.chart_row[8] = 1;
  rig.run->chart.chart_col[8] = 2;
  rig.run->print_date = "07Mar94";
  rig.run->print_time = " 1:45PM";
  rig.console.type("W40\rI");
  print_index(*rig.run, wall_chart_selection(*rig.run));
  EXPECT_EQ(rig.console.beeps(), 1);  // a column of 40 leaves no room for the trailing columns
  EXPECT_EQ(rig.console.screens_at_keys().at(0).row_text(19, 29, 43), "  (leaves   11 ");
  const auto lines = printed_lines(rig.printed());
  const std::vector<std::string> expected = {
      "INDEX",
      "Prepared on 07Mar94   1:45PM",
      std::string(52, '-'),
      "Name         Born Died   ID#  Self   Par   Row   Col",
      std::string(52, '-'),
      "",
      "<AAA> " + std::string(48, '-'),
      " Bea ....... .... ....     2                 3    14",
      "<BBB> " + std::string(48, '-'),
      " Hal ....... .... ....     8                 1     2",
  };
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10), expected);
  // One page, ending with its footer: no page of headings for the people not on the chart.
  EXPECT_EQ(lines.size(), 54u);
  EXPECT_EQ(lines.back(), std::string(25, ' ') + "I1\f");

  // Without a chart there is nothing to list and nothing is printed.
  TwoSurnames empty;
  empty.console.type("I\x1B");
  print_index(*empty.run, wall_chart_selection(*empty.run));
  EXPECT_EQ(empty.printed(), "");
}

// On the wall chart a collapse copy is a box of its own: its entry reads " Other reference", with the
// copy's row and column, under the person's own entry.
TEST(NameIndex, ACollapseCopyOnTheWallChartIsAnOtherReference) {
  NoSurnames rig;
  print::PrinterSettings& s = rig.printer->settings;
  s.index_column_width = 60;
  s.index_usable_lines = 54;
  const long n = rig.run->db.record_count();
  rig.run->chart = wallchart::ChartModel(static_cast<int>(n));
  for (long r = 1; r <= n; ++r) {
    rig.run->chart.chart_row[static_cast<std::size_t>(r)] = 2;
    rig.run->chart.chart_col[static_cast<std::size_t>(r)] = static_cast<int>(r);
  }
  rig.console.type("I");
  print_index(*rig.run, wall_chart_selection(*rig.run));
  std::vector<std::string> bbb;
  for (const std::string& line : printed_lines(rig.printed())) {
    if (line.starts_with(" Gus") || line.starts_with(" Hal") || line.starts_with("  Other"))
      bbb.push_back(line);
  }
  ASSERT_EQ(bbb.size(), 4u);
  EXPECT_TRUE(bbb[0].starts_with(" Gus ")) << bbb[0];
  EXPECT_TRUE(bbb[1].starts_with("  Other reference ")) << bbb[1];
  EXPECT_TRUE(bbb[2].starts_with(" Hal ")) << bbb[2];
  EXPECT_TRUE(bbb[3].starts_with("  Other reference ")) << bbb[3];
  // The copies are records 9 and 11, put in row 2 at the column of their number.
  ASSERT_EQ(n, 11);
  EXPECT_TRUE(bbb[1].ends_with("     2     9")) << bbb[1];
  EXPECT_TRUE(bbb[3].ends_with("     2    11")) << bbb[3];
}

// Ann to Dee on the chart fill page 2 to the line where the next entry would start page 3; Eve, Fay, Gus
// and Hal, not on the chart, start no page of headings alone.
TEST(NameIndex, NoPageHoldsOnlyHeadings) {
  TwoSurnames rig;
  rig.printer->settings.index_column_width = 52;
  rig.run->chart = wallchart::ChartModel(8);
  for (int r = 1; r <= 4; ++r) {
    rig.run->chart.chart_row[static_cast<std::size_t>(r)] = 1;
    rig.run->chart.chart_col[static_cast<std::size_t>(r)] = r;
  }
  rig.console.type("I");
  print_index(*rig.run, wall_chart_selection(*rig.run));
  const auto pages = printed_pages(rig.printed());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].at(7), " Dee ....... .... ....     4                 1     4");
  EXPECT_TRUE(rig.printed().ends_with("I2\f"));
}

TEST(NameIndex, DoubleSidedPrintsOddPagesThenEvenPagesAtTheirMargins) {
  TwoSurnames rig;
  rig.printer->settings.index_double_sided = -1;
  rig.printer->settings.index_left_margin = 2;
  rig.printer->settings.index_binding = 3;
  rig.print("Ix");
  const auto pages = printed_pages(rig.printed());
  ASSERT_EQ(pages.size(), 4u);
  const std::pair<std::string, std::string> footers[] = {
      {std::string(24, ' ') + "I1", std::string(5, ' ') + "INDEX"},
      {std::string(24, ' ') + "I3", std::string(5, ' ') + std::string(40, '-')},
      {std::string(21, ' ') + "I2", std::string(2, ' ') + std::string(40, '-')},
      {std::string(21, ' ') + "I4", std::string(2, ' ') + std::string(40, '-')},
  };
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].back(), footers[i].first) << i;
    EXPECT_EQ(pages[i].front(), footers[i].second) << i;
    EXPECT_EQ(pages[i].size(), 12u);
  }
  const platform::Screen& reverse = rig.console.screens_at_keys().at(1);
  EXPECT_EQ(reverse.row_text(10, 27, 51), "Right hand pages complete");
}

TEST(NameIndex, TheOptionsScreenAndItsRefusals) {
  TwoSurnames rig;
  rig.print("W28\rW30\rA\x1B");
  const auto& screens = rig.console.screens_at_keys();
  const platform::Screen& first = screens.at(0);
  EXPECT_EQ(first.row_text(12, 2, 25), "\xB4Index Printing Options\xC3");
  EXPECT_EQ(first.row_text(17, 3, 28), "Left margin:             0");
  EXPECT_EQ(first.row_text(19, 3, 65), "Width of column:        40  (leaves   11  characters for names)");
  EXPECT_EQ(first.row_text(20, 3, 28), "Usable lines per page:  12");
  EXPECT_EQ(first.row_text(22, 3, 28), "Double sided printing:  No");
  EXPECT_EQ(first.row_text(24, 3, 55), "print Alignment line     print Index     [ESC] Cancel");
  EXPECT_EQ(rig.console.beeps(), 1);  // a column of 28 leaves no room for the trailing columns
  EXPECT_EQ(screens.at(4).row_text(19, 26, 28), " 40");
  EXPECT_EQ(screens.back().row_text(19, 40, 42), "  1");
  EXPECT_EQ(rig.printer->settings.index_column_width, 30);
  // The alignment line: no printer mode command and no initialization string.
  EXPECT_EQ(rig.printed(), std::string(30, '*') + "\r\n");
  // ESC leaves with the cancel flag set, for the caller to clear.
  EXPECT_TRUE(rig.printer->cancel);
}

TEST(NameIndex, EscStopsThePreparationOrThePrinting) {
  TwoSurnames preparing;
  preparing.console.type("I");
  preparing.console.type_while_busy("\x1B");
  print_index(*preparing.run);
  EXPECT_EQ(preparing.printed(), "");
  EXPECT_EQ(preparing.kit->window_count(), 0);

  TwoSurnames printing;
  printing.printer->settings.index_mode_command = "M";
  printing.console.type("I");
  // A key dropped at each of the 8 records prepared, then ESC as the printer mode command is sent.
  printing.console.type_while_busy("xxxxxxxx\x1B");
  print_index(*printing.run);
  EXPECT_EQ(printing.printed(), "M");
  EXPECT_TRUE(printing.printer->cancel);
  EXPECT_EQ(printing.kit->window_count(), 0);
}

TEST(NameIndex, PostScriptRendersWithTheShippedFont) {
  Families rig;
  rig.printer->settings.postscript = 1;
  rig.printer->settings.translation = std::string(print::kTranslationSource);
  rig.printer->settings.bold_on =
      "\x1B"
      "E";
  rig.printer->settings.bold_off =
      "\x1B"
      "F";
  rig.print("AI");  // the alignment line, then the index
  const testing::Rendering r = testing::render_with_ghostscript(rig.printed());
  ASSERT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  for (const char* text : {"************", "INDEX", "ASH \u2500\u2500\u2500", "Abel \u00B7\u00B7\u00B7",
                           " Other marriage", "First name unknown", "Eve Mary", "DUNN", "I1"}) {
    EXPECT_NE(r.text.find(text), std::string::npos) << text << "\n" << r.text;
  }
}

}  // namespace
}  // namespace krw::reports
