#include "krw/reports/three_generation_chart.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/krw/chart_family.h"
#include "tests/krw/print_rig.h"
#include "tests/krw/run_rig.h"

namespace krw::reports {
namespace {

using testing::kAsciiBoxes;
using testing::printed_lines;
using testing::printed_pages;

struct Charts : testing::BrowserRig {
  Charts() {
    testing::describe_chart_family(family);
    open();
  }

  // Runs the options screen of the charts from `page` on the keys.
  void options(long page, std::string_view keys) {
    show(page);
    console.type(keys);
    chart_options(*run, range);
    EXPECT_EQ(console.keys_left(), 0u);
  }
  // The browser on `page`.
  void show(long page) {
    run->current_page = page;
    browse::draw_page(*run, page, false);
  }

  ChartRange range;
};

// The expected lines of John and Mary's chart, with the box characters printed as ASCII.
std::vector<std::string> johns_chart() {
  std::vector<std::string> lines = {
      " ",
      "      +---------------+ +---------------+    +---------------+ +---------------+",
      "      |     Henry     | |     Helen     |    |               | |               |",
      "      |    Walter     | |               |    |               | |               |",
      "      |     BAKER     | |     STONE     |    |               | |               |",
      "      | b1820   d1890 | | b1822   d     |    |               | |               |",
      "      +-------+-------+ +-------+-------+    +-------+-------+ +-------+-------+",
      "      {    1} +--------+--------+                    +--------+--------+        ",
      "             +=========+=========+                  +=========+=========+       ",
      "             #       John        #                  #       Mary        #       ",
      "             #       Henry       #                  #        Ann        #       ",
      "             #       BAKER       #                  #       CLARK       #       ",
      "             # Born: 15 Mar 1850 #     Marriage     # Born: 24 Dec 1852 #       ",
      "             # Died:        1910 #    1 Jun 1875    # Died:             #       ",
      "             +=========+=========+                  +=========+=========+       ",
      "                       +------------------+-------------------+                 ",
      "             +----------------------------+-----------------------------+       ",
      "             |  1 Alice BAKER                       b1876 d     {     } |",
      "             |  2 Bob BAKER                         b     d     {     } |",
      "             +----------------------------------------------------------+",
  };
  const std::vector<std::string> details = {
      " ",
      "      +========================================================================+",
      "      # Husband:    John Henry BAKER                                Rec#     3 #",
      "      +------------------------------------------------------------------------+",
      "      # Born:       15 Mar 1850   Leeds, Yorkshire                             #",
      "      # Christened:                                                            #",
      "      # Died:              1910                                                #",
      "      # Buried:                                                                #",
      "      +========================================================================+",
      "      # Married:     1 Jun 1875   Boston                                       #",
      "      +========================================================================+",
      "      # Wife:       Mary Ann CLARK                                  Rec#     4 #",
      "      +------------------------------------------------------------------------+",
      "      # Born:       24 Dec 1852                                                #",
      "      # Christened:                                                            #",
      "      # Died:                                                                  #",
      "      # Buried:                                                                #",
      "      +========================================================================+",
      " ",
      "                                     Page     2                                 ",
  };
  lines.insert(lines.end(), 19, "");
  lines.insert(lines.end(), details.begin(), details.end());
  return lines;
}

TEST(ThreeGenerationChart, ThisChartIsThePageItsChildrenAndItsDetailsIn59Lines) {
  Charts rig;
  rig.printer->settings.translation = kAsciiBoxes;
  rig.options(2, "T\x1B");
  const std::string& out = rig.printed();
  // The printer mode command before, the page eject after, the initialization string at the end.
  ASSERT_TRUE(out.starts_with("\x12"));
  ASSERT_TRUE(out.ends_with("\r\n\f\x1B@"));
  const auto lines = printed_lines(out.substr(1, out.size() - 4));
  EXPECT_EQ(lines.size(), 59u);
  EXPECT_EQ(lines, johns_chart());
}

// The page number and left margin of each chart page printed ("Page" stands at column 35 of the screen,
// 31 characters into a screen-copy line); 0 for a page that is no chart (the title page).
std::vector<std::pair<long, int>> charts_printed(const std::string& out) {
  std::vector<std::pair<long, int>> charts;
  for (const auto& page : printed_pages(out)) {
    const std::string& last = page.back();
    const auto at = last.find("Page ");
    if (page.size() == 59 && at != std::string::npos) {
      charts.emplace_back(std::stol(last.substr(at + 5)), static_cast<int>(at) - 31);
    } else {
      charts.emplace_back(0, 0);
    }
  }
  return charts;
}

TEST(ThreeGenerationChart, TheChildrenSectionAlwaysHas22Lines) {
  const std::string none =
      std::string(13, ' ') + "\xB3" + std::string(23, ' ') + "No children" + std::string(24, ' ') + "\xB3";
  const std::string border = std::string(13, ' ') + "\xC0" + std::string(58, '\xC4') + "\xD9";
  {
    Charts rig;
    rig.options(3, "T\x1B");
    const auto lines = printed_lines(rig.printed());
    ASSERT_EQ(lines.size(), 60u);  // with the initialization string after the eject
    EXPECT_EQ(lines[17], none);
    EXPECT_EQ(lines[18], border);
    for (int i = 19; i <= 38; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "") << i;
    EXPECT_EQ(lines[39], " ");
  }
  {
    testing::BrowserRig rig;
    const auto dad = rig.family.person("Dad /Many/", 'M');
    const auto mum = rig.family.person("Mum /Many/", 'F');
    std::vector<common::RecordNumber> children;
    for (int i = 1; i <= 20; ++i)
      children.push_back(rig.family.person("Kid" + std::to_string(i) + " /Many/", 'F'));
    rig.family.marry(dad, mum, {}, children);
    browse::RunState& b = rig.open();
    browse::draw_page(b, 1, false);
    print_chart_page(b, 6, false);
    const auto lines = printed_lines(rig.printed());
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines[17], std::string(13, ' ') + "\xB3 " + b.page.child_lines[0] + " \xB3");
    EXPECT_EQ(lines[36], std::string(13, ' ') + "\xB3 " + b.page.child_lines[19] + " \xB3");
    EXPECT_EQ(lines[37], border);
    EXPECT_EQ(lines[38], "");
    EXPECT_EQ(lines[39], " ");
    EXPECT_EQ(lines[59], "\f");
  }
}

// A form is 66 lines: a chart page grows to 65 lines for 27 children, and the children after them
// continue on pages of their own, under the page line marked as continued. Nobody is left out, and with
// single sheets the person puts in a sheet for each further page.
TEST(ThreeGenerationChart, ChildrenBeyondOneFormContinueOnFurtherPages) {
  const struct {
    int children;
    std::vector<std::size_t> page_lines;
  } cases[] = {
      {27, {65}}, {28, {65, 6}}, {87, {65, 65}}, {88, {65, 65, 6}}, {99, {65, 65, 17}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.children);
    testing::BrowserRig rig;
    rig.printer->settings.single_sheet = 1;
    const auto dad = rig.family.person("Dad /Many/", 'M');
    const auto mum = rig.family.person("Mum /Many/", 'F');
    std::vector<common::RecordNumber> children;
    for (int i = 1; i <= c.children; ++i)
      children.push_back(rig.family.person("Kid" + std::to_string(i) + " /Many/", 'F'));
    rig.family.marry(dad, mum, {}, children);
    browse::RunState& b = rig.open();
    browse::draw_page(b, 1, true);
    rig.console.type(std::string(c.page_lines.size() - 1, 'x'));
    print_chart_page(b, 6, true);
    EXPECT_EQ(rig.console.keys_left(), 0u);  // a paper pause before each further page

    const auto pages = printed_pages(rig.printed());
    ASSERT_TRUE(rig.printed().ends_with("\f"));
    std::vector<std::size_t> lines;
    std::vector<std::string> listed;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      lines.push_back(pages[i].size());
      if (i > 0) {
        EXPECT_EQ(pages[i][1], std::string(37, ' ') + "Page     1 (continued)");
        EXPECT_EQ(pages[i][3], std::string(13, ' ') + "\xDA" + std::string(58, '\xC4') + "\xBF");
      }
      for (const std::string& line : pages[i]) {
        if (line.starts_with(std::string(13, ' ') + "\xB3 ")) listed.push_back(line.substr(15, 56));
      }
    }
    EXPECT_EQ(lines, c.page_lines);
    EXPECT_EQ(listed, b.page.child_lines);
    EXPECT_EQ(pages[0].back(), std::string(37, ' ') + "Page     1" + std::string(33, ' '));
  }
}

TEST(ThreeGenerationChart, DoubleSidedRangePrintsOddPagesThenEvenPages) {
  Charts rig;
  // Double-sided, range 3 to 8, the reverse-paper pause, ESC to leave the options.
  rig.options(2, "DR3\r8\rYx\x1B");
  const std::vector<std::pair<long, int>> expected = {{0, 0}, {3, 6}, {5, 6}, {7, 6}, {4, 1}, {6, 1}, {8, 1}};
  EXPECT_EQ(charts_printed(rig.printed()), expected);
  const auto& screens = rig.console.screens_at_keys();
  EXPECT_EQ(screens.at(2).row_text(25, 1, 27), "     Print range         to");
  EXPECT_EQ(screens.at(6).row_text(25, 18, 33), "    3   to     8");
  EXPECT_EQ(screens.at(6).row_text(25, 35, 72), "Range O.K. to print ? (Y, N, or [ESC])");
  const platform::Screen& reverse = screens.at(7);
  EXPECT_EQ(reverse.row_text(10, 27, 51), "Right hand pages complete");
  EXPECT_EQ(reverse.row_text(25, 6, 55), "Printing pages.....Printing page      8  to      8");
  EXPECT_TRUE(rig.printer->close_request);
  // The browser's page is drawn again at the end, and the options screen is back.
  EXPECT_EQ(screens.back().row_text(9, 14, 28), ui::center_text("John", 15));
  EXPECT_EQ(screens.back().row_text(14, 2, 42), "\xB4Three Generation Chart Printing Options\xC3");
}

TEST(ThreeGenerationChart, SingleSheetsPauseAfterEveryPageButTheLastOfTheDatabase) {
  auto pauses = [](std::string_view range) {
    Charts rig;
    rig.printer->settings.single_sheet = 1;
    rig.console.type(std::string("R") + std::string(range) + "Y");
    // A key for every pause there may be; one left over is refused by the options screen.
    rig.console.type(std::string(7, 'x'));
    rig.console.type("\x1B");
    rig.show(2);
    chart_options(*rig.run, rig.range);
    int count = 0;
    for (const auto& s : rig.console.screens_at_keys()) {
      if (s.row_text(11, 21, 60) == "Position the paper for the next page ...") ++count;
    }
    return count;
  };
  EXPECT_EQ(pauses("3\r8\r"), 1 + 6);    // the title page and each of the six pages
  EXPECT_EQ(pauses("15\r20\r"), 1 + 5);  // no pause after page 20, the last
}

TEST(ThreeGenerationChart, NothingToPrintGivesTheTitlePageAlone) {
  for (const char* keys : {"W\x1B", "R8\r3\rY\x1B"}) {
    Charts rig;
    rig.options(2, keys);
    EXPECT_EQ(charts_printed(rig.printed()), (std::vector<std::pair<long, int>>{{0, 0}})) << keys;
  }
  Charts rig;
  rig.options(2, "R\x1B\r\rN\r\r\x1B\x1B");  // ESC at the question: back to the options, nothing printed
  EXPECT_EQ(rig.printed(), "\x1B@");
  EXPECT_FALSE(rig.printer->close_request);
}

TEST(ThreeGenerationChart, TheTitlePage) {
  Charts rig;
  rig.printer->settings.bold_on = "<";
  rig.printer->settings.bold_off = ">";
  rig.options(2, "W\x1B");
  std::vector<std::string> expected(15, "");
  expected[0] = "\x12";  // the printer mode command of the job
  expected.insert(expected.end(), {
                                      "<" + std::string(28, ' ') + "The Family History of the",
                                      std::string(36, ' ') + "indivged",
                                      std::string(36, ' ') + "Database",
                                      "",
                                      "",
                                      std::string(26, ' ') + "This data was compiled by",
                                      "",
                                  });
  expected.insert(expected.end(), 4, std::string(29, ' '));
  expected.insert(expected.end(), 3, "");
  expected.push_back(std::string(22, ' ') + "This data was printed on 03-05-2024>");
  expected.push_back("\f\x1B@");
  EXPECT_EQ(printed_lines(rig.printed()), expected);
}

TEST(ThreeGenerationChart, TheAlignmentLine) {
  Charts rig;
  rig.options(2, "A\x1B");
  rig.printer->settings.chart_double_sided = -1;
  rig.options(2, "A\x1B");
  const std::string stars(74, '*');
  EXPECT_EQ(printed_lines(rig.printed()),
            (std::vector<std::string>{"\x12" + std::string(6, ' ') + stars, "\x1B@\x12Left hand page",
                                      " " + stars, "Right hand page", std::string(6, ' ') + stars, "\x1B@"}));
}

TEST(ThreeGenerationChart, TheOptionsScreen) {
  Charts rig;
  rig.options(2,
              "L12\rB\x1B"
              "F\x1B");
  const auto& screens = rig.console.screens_at_keys();
  const platform::Screen& first = screens.at(0);
  EXPECT_EQ(first.row_text(16, 3, 24), "Printer mode command: ");
  EXPECT_EQ(first.row_text(17, 3, 5), "18 ");
  EXPECT_EQ(first.row_text(18, 3, 28), "Left margin:             1");
  EXPECT_EQ(first.row_text(19, 3, 28), "Binding spaces:          5");
  EXPECT_EQ(first.row_text(20, 3, 28), "Double sided printing:  No");
  EXPECT_EQ(first.row_text(21, 3, 28), std::string(26, ' '));  // no font size for a text printer
  EXPECT_EQ(first.row_text(23, 3, 70),
            "Print: This chart   all Charts   Range of charts  Index" + std::string(13, ' '));
  EXPECT_EQ(first.row_text(24, 10, 56), "Last Wall chart   Alignment line   [ESC] cancel");
  EXPECT_EQ(screens.back().row_text(18, 26, 28), " 12");
  EXPECT_EQ(rig.printer->settings.chart_left_margin, 12);
  EXPECT_EQ(rig.printer->settings.chart_binding, 5);  // ESC keeps the value
  EXPECT_EQ(rig.console.beeps(), 1);                  // "F" is for PostScript printers

  // A PostScript printer gets the font size; ESC while typing it keeps the old one.
  Charts ps;
  ps.printer->settings.postscript = 1;
  ps.printer->settings.chart_font_size = 10;
  ps.options(2, "F9\x1B\x1B");
  EXPECT_EQ(ps.console.screens_at_keys().at(0).row_text(21, 3, 28), "Font size:              10");
  EXPECT_EQ(ps.printer->settings.chart_font_size, 10);
  EXPECT_EQ(ps.printer->font_size, 10);
}

TEST(ThreeGenerationChart, ModifiedChartsWhenTheDatabaseKeepsUpdateMarks) {
  Charts rig;
  rig.options(2, "M\x1B");
  EXPECT_EQ(rig.console.beeps(), 1);  // not offered: the records carry no update marks

  Charts marked;
  marked.family.record(1).last_update = 65535;  // Henry: on page 1, and a grandparent on page 2
  marked.open();
  marked.options(2, "M\x1B\x1B");  // ESC at the date: nothing is printed
  EXPECT_EQ(marked.printed(), "\x12\x1B@");
  EXPECT_FALSE(marked.printer->close_request);
  marked.options(2, "M01 Jan 0006\r\x1B");
  const auto& screens = marked.console.screens_at_keys();
  EXPECT_EQ(screens.at(0).row_text(23, 3, 75),
            "Print: This chart   all Charts   Range of charts  Modified charts   Index");
  // No page counts as modified: the database keeps no update dates.
  EXPECT_EQ(charts_printed(marked.printed().substr(3)), (std::vector<std::pair<long, int>>{{0, 0}}));
  EXPECT_TRUE(marked.printer->close_request);
}

TEST(ThreeGenerationChart, PostScriptChartsRenderWithTheShippedFont) {
  Charts rig;
  print::PrinterSettings& s = rig.printer->settings;
  s.postscript = 1;
  s.init_string.clear();
  s.chart_mode_command.clear();
  // Every kind of chart job, one after the other in one print file: the alignment line, this chart, a
  // range with its title page.
  rig.options(2, "ATR1\r2\rY\x1B");
  const testing::Rendering r = testing::render_with_ghostscript(rig.printed());
  ASSERT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  for (const char* text :
       {"********************", "The Family History of the", "indivged", "03-05-2024", "Henry", "Walter",
        "BAKER", "John Henry BAKER", "Mary Ann CLARK", "1 Alice BAKER", "Page     2",
        "Born:       15 Mar 1850   Leeds, Yorkshire", "\u2554\u2550\u2550\u2550", "\u2502  2 Bob BAKER"}) {
    EXPECT_NE(r.text.find(text), std::string::npos) << text << "\n" << r.text;
  }
}

// The README's command for a PDF puts the pages on the paper they are laid out for, US Letter, also on a
// machine whose default paper is A4, where the right frame of a chart would sit on the edge of the sheet.
TEST(ThreeGenerationChart, TheReadmesPdfCommandGivesThePaperOfTheLayout) {
  Charts rig;
  print::PrinterSettings& s = rig.printer->settings;
  s.postscript = 1;
  rig.options(2, "T\x1B");
  testing_support::TempFolder work;
  testing_support::write_file(work.path() / "prn", rig.printed());

  const std::string readme = testing_support::read_file(std::string(KRW_SOURCE_DIR) + "/README.md");
  const auto at = readme.find("\n    gs -sDEVICE=pdfwrite ");
  ASSERT_NE(at, std::string::npos);
  std::string command = readme.substr(at + 5, readme.find('\n', at + 1) - at - 5);
  ASSERT_TRUE(command.ends_with(" prn")) << command;
  command.replace(command.size() - 3, 3, (work.path() / "prn").string());
  const auto pdf_at = command.find("family.pdf");
  ASSERT_NE(pdf_at, std::string::npos) << command;
  command.replace(pdf_at, 10, (work.path() / "family.pdf").string());
  const std::string run = "cd '" + std::string(KRW_SOURCE_DIR) + "' && PAPERSIZE=a4 " + command + " -q >" +
                          (work.path() / "gs.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(run.c_str()), 0) << testing_support::read_file(work.path() / "gs.txt");
  const std::string pdf = testing_support::read_file(work.path() / "family.pdf");
  EXPECT_NE(pdf.find("/MediaBox [0 0 612 792]"), std::string::npos);
  EXPECT_EQ(pdf.find("/MediaBox [0 0 595 842]"), std::string::npos);

  // The marks of the chart keep a margin on the right as wide as the one on the left.
  const std::string box = "gs -q -dBATCH -dNOPAUSE -sDEVICE=bbox '" + (work.path() / "family.pdf").string() +
                          "' >" + (work.path() / "bbox.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(box.c_str()), 0);
  const std::string bbox = testing_support::read_file(work.path() / "bbox.txt");
  const auto hires = bbox.find("%%HiResBoundingBox: ");
  ASSERT_NE(hires, std::string::npos) << bbox;
  double left = 0;
  double bottom = 0;
  double right = 0;
  ASSERT_EQ(std::sscanf(bbox.c_str() + hires + 20, "%lf %lf %lf", &left, &bottom, &right), 3) << bbox;
  EXPECT_GE(left, 17.0);
  EXPECT_LE(right, 612.0 - 17.0) << bbox;
}

}  // namespace
}  // namespace krw::reports
