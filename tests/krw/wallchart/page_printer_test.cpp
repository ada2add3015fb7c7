#include "krw/wallchart/page_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/output_channel.h"
#include "tests/krw/wallchart/wall_print_rig.h"

namespace krw::wallchart {
namespace {

using krw::testing::printed_lines;
using testing::job_pages;
using testing::Placed;
using testing::WallRig;

// Henry and Helen, the parents of John; John and Mary with Alice, Bob and Carl. Family pages 1 and 2.
void describe_bakers(testing_support::FamilyBuilder& family) {
  const auto henry = family.person("Henry Walter /Baker/", 'M', {.birth = 18200000, .death = 18900000});
  const auto helen = family.person("Helen /Stone/", 'F', {.birth = 18220000});
  const auto john = family.person("John Henry /Baker/", 'M', {.birth = 18500315, .death = 19100000});
  const auto mary = family.person("Mary Ann /Clark/", 'F', {.birth = 18521224});
  const auto alice = family.person("Alice /Baker/", 'F', {.birth = 18760000});
  const auto bob = family.person("Bob /Baker/", 'M');
  const auto carl = family.person("Carl /Baker/", 'M', {.birth = 18800000});
  family.marry(henry, helen, {}, {john});
  family.marry(john, mary, {}, {alice, bob, carl});
}

// The descendant chart of the Bakers: Carl was moved a row down, so the line to him passes an empty cell.
// The line file has a cell of every kind that a descendant chart draws, and two bytes that are no line
// character (a box character of the screen and a letter), which leave their cells blank.
browse::RunState& bakers_chart(WallRig& rig) {
  describe_bakers(rig.family);
  return rig.chart({{1, 1, 1}, {2, 1, 2}, {3, 2, 1}, {4, 2, 2}, {5, 3, 1}, {6, 3, 3}, {7, 4, 5}},
                   ChartType::descendants, {"|    ", "}-v-7", "    |", "\xBAx   "});
}

// Characters from..from + length - 1 of a whole line, without trailing blanks, as a strip prints them.
std::string strip_part(const std::string& line, std::size_t from, std::size_t length) {
  std::string part = from < line.size() ? line.substr(from, length) : std::string();
  part.erase(part.find_last_not_of(' ') + 1);
  return part;
}

// The whole strip of the Bakers' chart, written out from the layout of the printed wall chart.
const std::vector<std::string> kBakersStrip = {
    "r-------v--v---------vv---------vv---------vv---------vv---------v--v-------7",
    "|Printed|  |         ||         ||         ||         ||         |  |       |",
    "|05Mar24|  |    1    ||    2    ||    3    ||    4    ||    5    |  |       |",
    "| 2:30PM|  |         ||         ||         ||         ||         |  |       |",
    "}-------+--^---------^^---------^^---------^^---------^^---------^--+-------{",
    "|       |                                                           |       |",
    "}-------{  r1--------vv1--------7                                   }-------{",
    "|       |  |  Henry  []  Helen  |                                   |       |",
    "|   1   |  | Walter  []         |     .          .          .       |   1   |",
    "|       |  |  BAKER  []  STONE  |                                   |       |",
    "}-------{  L1820v1890^^1822-----J                                   }-------{",
    "|       |       |                                                   |       |",
    "}-------{  r2---^----vv2--------7                                   }-------{",
    "|       |  |  John   []  Mary   |                                   |       |",
    "|   2   |  |  Henry  []   Ann   |     .          .          .       |   2   |",
    "|       |  |  BAKER  []  CLARK  |                                   |       |",
    "}-------{  L1850v1910^^1852-----J                                   }-------{",
    "|       |       }---------------------v---------------------7       |       |",
    "}-------{  r----^----7           r----^----7                |       }-------{",
    "|       |  |  Alice  |           |   Bob   |                |       |       |",
    "|   3   |  |         |     .     |         |     .          |       |   3   |",
    "|       |  |  BAKER  |           |  BAKER  |                |       |       |",
    "}-------{  L1876-----J           L---------J                |       }-------{",
    "|       |                                                   |       |       |",
    "}-------{                                              r----^----7  }-------{",
    "|       |                                              |  Carl   |  |       |",
    "|   4   |       .          .          .          .     |         |  |   4   |",
    "|       |                                              |  BAKER  |  |       |",
    "}-------{                                              L1880-----J  }-------{",
    "|       |                                                           |       |",
    "}-------+--v---------vv---------vv---------vv---------vv---------v--+-------{",
    "|       |  |         ||         ||         ||         ||         |  |       |",
    "|       |  |    1    ||    2    ||    3    ||    4    ||    5    |  |       |",
    "|       |  |         ||         ||         ||         ||         |  |       |",
    "L-------^--^---------^^---------^^---------^^---------^^---------^--^-------J",
};

TEST(WallChartPrint, DescendantChartInOneStrip) {
  WallRig rig;
  print_wall_chart(bakers_chart(rig));
  EXPECT_TRUE(rig.printed().starts_with("\x12"));
  EXPECT_TRUE(rig.printed().ends_with("\r\n\f\x1B@"));
  const auto pages = job_pages(rig.printed());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], kBakersStrip);
  EXPECT_TRUE(pages[1].empty());
  EXPECT_EQ(rig.kit->window_count(), 0);
  EXPECT_FALSE(rig.printer->cancel);
}

TEST(WallChartPrint, ACellSplitBetweenTwoStrips) {
  WallRig rig;
  rig.printer->settings.wall_chars_per_line = 40;
  print_wall_chart(bakers_chart(rig));
  const auto pages = job_pages(rig.printed());
  ASSERT_EQ(pages.size(), 3u);
  // Strip 1 ends 7 characters into column 3's cell, strip 2 goes on with its last 4.
  EXPECT_EQ(pages[0][0], "r-------v--v---------vv---------vv------");
  EXPECT_EQ(pages[1][0], "---vv---------vv---------v--v-------7");
  EXPECT_EQ(pages[0][6], "}-------{  r1--------vv1--------7");
  EXPECT_EQ(pages[1][6], "                            }-------{");
  EXPECT_EQ(pages[0][17], "|       |       }---------------------v-");
  EXPECT_EQ(pages[1][17], "--------------------7       |       |");
  EXPECT_EQ(pages[0][34], "L-------^--^---------^^---------^^------");
  ASSERT_EQ(pages[0].size(), kBakersStrip.size());
  ASSERT_EQ(pages[1].size(), kBakersStrip.size());
  for (std::size_t i = 0; i < kBakersStrip.size(); ++i) {
    EXPECT_EQ(pages[0][i], strip_part(kBakersStrip[i], 0, 40)) << i;
    EXPECT_EQ(pages[1][i], strip_part(kBakersStrip[i], 40, 40)) << i;
  }
}

TEST(WallChartPrint, AncestorChartWithRecordNumbersWithoutDatesAndDots) {
  WallRig rig;
  auto& f = rig.family;
  const auto ann = f.person("Ann /Ward/", 'F', {.birth = 19000000});
  const auto tom = f.person("Tom /Ward/", 'M', {.birth = 18700000});
  const auto sue = f.person("Sue /Hill/", 'F');
  const auto sam = f.person("Sam /Ward/", 'M', {.death = 19200000, .title = "Sr"});
  const auto joan = f.person("Joan /Reed/", 'F');
  f.marry(tom, sue, {}, {ann});
  f.marry(sam, joan, {}, {tom});
  print::PrinterSettings& s = rig.printer->settings;
  s.wall_cross_ref = 1;
  s.wall_dates = 0;
  s.wall_dot_blank = 0;
  print_wall_chart(rig.chart({{sam, 1, 1}, {joan, 1, 3}, {tom, 2, 2}, {sue, 2, 4}, {ann, 3, 3}},
                             ChartType::ancestors, {"LvJ ", " LvJ", "    "}));
  const std::vector<std::string> expected = {
      "r-------v--v---------vv---------vv---------vv---------v--v-------7",
      "|Printed|  |         ||         ||         ||         |  |       |",
      "|05Mar24|  |    1    ||    2    ||    3    ||    4    |  |       |",
      "| 2:30PM|  |         ||         ||         ||         |  |       |",
      "}-------+--^---------^^---------^^---------^^---------^--+-------{",
      "|       |                                                |       |",
      "}-------{  r4--------7           r5--------7             }-------{",
      "|       |  |   Sam   |           |  Joan   |             |       |",
      "|   1   |  |         |           |         |             |   1   |",
      "|       |  | WARD SR |           |  REED   |             |       |",
      "}-------{  L----v----J           L----v----J             }-------{",
      "|       |       L----------v----------J                  |       |",
      "}-------{             r2---^----7           r3--------7  }-------{",
      "|       |             |   Tom   |           |   Sue   |  |       |",
      "|   2   |             |         |           |         |  |   2   |",
      "|       |             |  WARD   |           |  HILL   |  |       |",
      "}-------{             L----v----J           L----v----J  }-------{",
      "|       |                  L----------v----------J       |       |",
      "}-------{                        r1---^----7             }-------{",
      "|       |                        |   Ann   |             |       |",
      "|   3   |                        |         |             |   3   |",
      "|       |                        |  WARD   |             |       |",
      "}-------{                        L---------J             }-------{",
      "|       |                                                |       |",
      "}-------+--v---------vv---------vv---------vv---------v--+-------{",
      "|       |  |         ||         ||         ||         |  |       |",
      "|       |  |    1    ||    2    ||    3    ||    4    |  |       |",
      "|       |  |         ||         ||         ||         |  |       |",
      "L-------^--^---------^^---------^^---------^^---------^--^-------J",
  };
  const auto pages = job_pages(rig.printed());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], expected);
}

TEST(WallChartPrint, OfTwoRecordsInOneCellTheHigherNumberedIsPrinted) {
  WallRig rig;
  describe_bakers(rig.family);
  print_wall_chart(rig.chart({{6, 1, 1}, {5, 1, 1}}, ChartType::all_people, {" "}));
  const auto lines = job_pages(rig.printed())[0];
  EXPECT_EQ(lines[7], "|       |  |   Bob   |  |       |");
}

// A chart of max_row rows and max_col columns without people, on the given paper.
struct Paper {
  int max_row, max_col, cell_width, chars_per_line, usable, total;
  // The lines between page ejects; the last entry is what follows the last eject.
  std::vector<std::size_t> pages;
  int pauses;  // on single sheets
  int strips;
};

TEST(WallChartPrint, PageBreaksEjectsAndPauses) {
  const std::vector<std::size_t> fifteen_strips = [] {
    std::vector<std::size_t> pages(15, 17);
    pages.push_back(0);
    return pages;
  }();
  const Paper papers[] = {
      // 6 + 6 x 9 + 5 = 65 lines and the eject.
      {9, 1, 11, 80, 66, 66, {65, 0}, 0, 1},
      // 71 lines: the page is full after 66 and the paper moves on by itself; then 5 lines and the eject.
      {10, 1, 11, 80, 66, 66, {71, 0}, 1, 1},
      // Fewer usable lines than the page has: every full page is ejected.
      {10, 1, 11, 80, 60, 66, {60, 11, 0}, 1, 1},
      // The last line fills the page exactly: no eject where the paper moves on by itself.
      {9, 1, 11, 80, 65, 65, {65}, 0, 1},
      {9, 1, 11, 80, 65, 66, {65, 0}, 0, 1},
      // The page is full before the last line, which is printed alone on a page with its eject.
      {9, 1, 11, 80, 64, 66, {64, 1, 0}, 1, 1},
      // 250 cells of 12 characters in strips of 200: 15 strips, each on a new page after a pause.
      {1, 248, 12, 200, 66, 66, fifteen_strips, 14, 15},
      // Two strips of two pages each.
      {10, 6, 11, 80, 66, 70, {66, 5, 66, 5, 0}, 3, 2},
  };
  for (const Paper& paper : papers) {
    WallRig rig;
    describe_bakers(rig.family);
    print::PrinterSettings& s = rig.printer->settings;
    s.wall_cell_width = paper.cell_width;
    s.wall_chars_per_line = paper.chars_per_line;
    s.wall_usable_lines = paper.usable;
    s.wall_total_lines = paper.total;
    s.single_sheet = 1;
    browse::RunState& run = rig.chart({}, ChartType::all_people, {});
    run.chart.max_row = paper.max_row;
    run.chart.max_col = paper.max_col;
    rig.folder.write("krwlines.txt",
                     std::string(static_cast<std::size_t>(paper.max_row * paper.max_col), ' '));
    rig.console.type(std::string(static_cast<std::size_t>(paper.pauses), ' '));
    print_wall_chart(run);
    std::vector<std::size_t> sizes;
    std::vector<std::string> lines;
    for (const auto& page : job_pages(rig.printed())) {
      sizes.push_back(page.size());
      lines.insert(lines.end(), page.begin(), page.end());
    }
    EXPECT_EQ(sizes, paper.pages) << paper.max_row << " rows, " << paper.usable << " of " << paper.total;
    EXPECT_EQ(rig.console.beeps(), paper.pauses) << paper.max_row << " rows, " << paper.usable;
    EXPECT_EQ(rig.console.keys_left(), 0u);
    // Every strip ends with its footer, whose last line is drawn of bottom corners, upward tees and
    // rules alone.
    const auto strip_lines = static_cast<std::size_t>(6 * paper.max_row + 11);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(paper.strips) * strip_lines)
        << paper.max_col << " columns";
    for (std::size_t end = strip_lines; end <= lines.size(); end += strip_lines) {
      const std::string& last = lines[end - 1];
      EXPECT_TRUE(!last.empty() && last.find_first_not_of("L-^J") == std::string::npos)
          << end << ": " << last;
    }
  }
}

// An output channel that keeps what it was sent together with the progress shown when it was sent, and
// fails the first `failures` writes as a full disk does.
class WatchedChannel final : public platform::OutputChannel {
 public:
  WatchedChannel(const platform::Screen& screen, int failures) : screen_(screen), failures_(failures) {}
  int write(std::string_view bytes) override {
    if (failures_ > 0) {
      --failures_;
      return 61;
    }
    if (bytes_.empty()) first_screen_ = screen_;
    bytes_ += bytes;
    progress_.push_back({bytes_.size(), screen_.row_text(13, 26, 52)});
    return 0;
  }
  const std::string& bytes() const { return bytes_; }
  const platform::Screen& first_screen() const { return first_screen_; }
  // The progress line while the byte at `at` was sent.
  std::string progress_at(std::size_t at) const {
    for (const auto& [end, text] : progress_) {
      if (end > at) return text;
    }
    return {};
  }

 private:
  const platform::Screen& screen_;
  int failures_;
  std::string bytes_;
  platform::Screen first_screen_;
  std::vector<std::pair<std::size_t, std::string>> progress_;
};

// Row 13 of the progress window from column 26: the page right-aligned at column 30, the percentage at
// column 46.
std::string progress(const std::string& page, const std::string& percent) {
  return std::string(4, ' ') + page + std::string(12, ' ') + percent + std::string(3, ' ');
}

TEST(WallChartPrint, ProgressWindowShowsThePageAndThePercentage) {
  WallRig rig;
  rig.printer->settings.wall_chars_per_line = 40;
  browse::RunState& run = bakers_chart(rig);
  auto watched = std::make_unique<WatchedChannel>(rig.screen, 0);
  const WatchedChannel& channel = *watched;
  rig.printer->channel = std::move(watched);
  print_wall_chart(run);

  const platform::Screen& screen = channel.first_screen();
  EXPECT_EQ(screen.row_text(10, 31, 49), "Printing Wall Chart");
  EXPECT_EQ(screen.row_text(12, 26, 52), "Current Page     % Complete");
  EXPECT_EQ(screen.row_text(15, 30, 50), "Press [ESC] to cancel");
  EXPECT_EQ(screen.cell(15, 36).attr, krw::testing::attribute(11, 7));
  // Two strips of one page each, of 66 lines: after the first line, before the last line of the first
  // strip (34 lines counted), and after the first line of the second strip.
  const std::string& out = channel.bytes();
  EXPECT_EQ(channel.progress_at(1), std::string(27, ' '));
  EXPECT_EQ(channel.progress_at(out.find("\r\n") + 2), progress("   1", " 0.8"));
  EXPECT_EQ(channel.progress_at(out.find("L-------^")), progress("   1", "25.8"));
  EXPECT_EQ(channel.progress_at(out.find("\r\n", out.find('\f')) + 2), progress("   2", "50.8"));
  EXPECT_EQ(rig.kit->window_count(), 0);
}

TEST(WallChartPrint, EscStopsTheJobAndTheInitializationStringEndsIt) {
  WallRig rig;
  rig.printer->settings.wall_chars_per_line = 40;
  browse::RunState& run = bakers_chart(rig);
  // Other keys are taken and dropped: one after the printer mode command and one after each of the
  // first 19 lines. ESC comes after line 20, in the third chart row: nothing more is sent.
  rig.console.type_while_busy(std::string(20, 'x') + "\x1B");
  print_wall_chart(run);
  const auto pages = job_pages(rig.printed());
  ASSERT_EQ(pages.size(), 1u);  // no eject, no second strip
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < 20; ++i) expected.push_back(strip_part(kBakersStrip[i], 0, 40));
  EXPECT_EQ(pages[0], expected);
  EXPECT_TRUE(rig.printed().ends_with("\x1B@"));
  EXPECT_FALSE(rig.printer->cancel);
}

TEST(WallChartPrint, DeviceErrorRetriedAndGivenUp) {
  // A write that fails once and succeeds when tried again: the job goes on and is printed whole.
  WallRig once;
  browse::RunState& run = bakers_chart(once);
  auto flaky = std::make_unique<WatchedChannel>(once.screen, 1);
  const WatchedChannel& channel = *flaky;
  once.printer->channel = std::move(flaky);
  once.console.type("x");
  print_wall_chart(run);
  EXPECT_EQ(once.console.screens_at_keys().at(0).row_text(11, 36, 44), "Error: 61");
  EXPECT_EQ(job_pages(channel.bytes())[0], kBakersStrip);
  EXPECT_TRUE(channel.bytes().ends_with("\f\x1B@"));

  // A full disk: trying again fails again; ESC gives the job up, and nothing more is sent to the device
  // (no initialization string that would fail once more).
  WallRig full;
  browse::RunState& full_run = bakers_chart(full);
  full.printer->channel = platform::open_output_channel("/dev/full").channel;
  ASSERT_TRUE(full.printer->channel);
  full.console.type("x\x1B");
  print_wall_chart(full_run);
  EXPECT_EQ(full.console.keys_left(), 0u);
  const auto& screens = full.console.screens_at_keys();
  ASSERT_EQ(screens.size(), 2u);
  for (const platform::Screen& screen : screens) {
    EXPECT_EQ(screen.row_text(11, 36, 44), "Error: 61");
    EXPECT_EQ(screen.row_text(12, 29, 51), "       Disk full       ");
    // The progress window is under it: its corners stand left and right of the error window.
    EXPECT_EQ(screen.cell(9, 24).ch, 0xC9);
    EXPECT_EQ(screen.cell(16, 54).ch, 0xBC);
  }
  EXPECT_EQ(full.kit->window_count(), 0);
  EXPECT_TRUE(full.printer->cancel);  // given up: the print menu closes
}

TEST(WallChartPrint, AMissingOrShortLineFileIsReportedAndNothingIsPrinted) {
  struct Case {
    const char* what;
    std::function<void(WallRig&)> spoil;
    const char* text;
  };
  const Case cases[] = {
      {"deleted", [](WallRig& r) { std::filesystem::remove(r.folder.path() / "krwlines.txt"); },
       "KRWLINES.TXT is missing"},
      {"left by a smaller chart", [](WallRig& r) { r.folder.write("krwlines.txt", std::string(19, ' ')); },
       "KRWLINES.TXT is shorter than the chart"},
      {"empty", [](WallRig& r) { r.folder.write("krwlines.txt", ""); },
       "KRWLINES.TXT is shorter than the chart"},
  };
  for (const Case& c : cases) {
    WallRig rig;
    browse::RunState& run = bakers_chart(rig);
    c.spoil(rig);
    rig.console.type(" ");
    print_wall_chart(run);
    EXPECT_EQ(rig.printed(), "") << c.what;
    ASSERT_EQ(rig.console.screens_at_keys().size(), 1u) << c.what;
    EXPECT_NE(rig.console.screens_at_keys()[0].dump().find(c.text), std::string::npos) << c.what;
    EXPECT_EQ(rig.kit->window_count(), 0);
  }
  // A longer file (left by a larger chart) is read as far as the chart goes.
  WallRig longer;
  browse::RunState& run = bakers_chart(longer);
  longer.folder.write("krwlines.txt", testing::line_file({"|    ", "}-v-7", "    |", "     ", "|||||"}));
  print_wall_chart(run);
  EXPECT_EQ(job_pages(longer.printed())[0], kBakersStrip);
}

TEST(WallChartPrint, SettingsThatCannotPrintAreRefused) {
  struct Case {
    int cell_width, usable, chars_per_line;
    const char* text;
  };
  const Case cases[] = {
      {10, 66, 80, "The box width must be at least 9"},
      {0, 66, 80, "The box width must be at least 9"},
      {11, 0, 80, "The usable lines per page must be at least 1"},
      {11, -5, 80, "The usable lines per page must be at least 1"},
      {11, 66, 0, "The characters per line must be at least 1"},
      {11, 66, -80, "The characters per line must be at least 1"},
  };
  for (const Case& c : cases) {
    WallRig rig;
    browse::RunState& run = bakers_chart(rig);
    print::PrinterSettings& s = rig.printer->settings;
    s.wall_cell_width = c.cell_width;
    s.wall_usable_lines = c.usable;
    s.wall_chars_per_line = c.chars_per_line;
    rig.console.type(" ");
    print_wall_chart(run);
    EXPECT_EQ(rig.printed(), "") << c.text;
    ASSERT_EQ(rig.console.screens_at_keys().size(), 1u) << c.text;
    EXPECT_NE(rig.console.screens_at_keys()[0].dump().find(c.text), std::string::npos) << c.text;
  }
}

TEST(WallChartPrint, PagesOfAPostScriptPrinterHoldWhatFitsOnLetterPaper) {
  struct Case {
    int postscript, font_size, page_top, usable, total, chars_per_line;
    WallPage page;
  };
  const Case cases[] = {
      {0, 12, print::kPortraitPageTop, 66, 66, 80, {66, false, 80}},
      {0, 12, print::kPortraitPageTop, 60, 66, 132, {60, true, 132}},
      // 63 lines from 762 down to 18 points, 80 characters of 7.2 points between margins of 18.
      {1, 12, print::kPortraitPageTop, 66, 66, 80, {63, true, 80}},
      {1, 12, print::kPortraitPageTop, 50, 66, 132, {50, true, 80}},
      {1, 12, print::kLandscapePageTop, 66, 66, 132, {48, true, 105}},
      {1, 10, print::kPortraitPageTop, 66, 66, 80, {66, true, 80}},
      {1, 8, print::kLandscapePageTop, 66, 66, 200, {66, true, 157}},
      {1, 1000, print::kPortraitPageTop, 66, 66, 80, {1, true, 1}},
      {1, 0, print::kPortraitPageTop, 66, 66, 80, {66, true, 80}},
  };
  for (const Case& c : cases) {
    krw::testing::PrinterRig rig;
    print::Printer& p = *rig.printer;
    p.settings.postscript = c.postscript;
    p.font_size = c.font_size;
    p.page_top = c.page_top;
    p.settings.wall_usable_lines = c.usable;
    p.settings.wall_total_lines = c.total;
    p.settings.wall_chars_per_line = c.chars_per_line;
    const WallPage page = wall_page(p);
    EXPECT_EQ(page.lines, c.page.lines) << c.font_size << " " << c.page_top;
    EXPECT_EQ(page.eject_full_pages, c.page.eject_full_pages) << c.font_size << " " << c.page_top;
    EXPECT_EQ(page.chars_per_line, c.page.chars_per_line) << c.font_size << " " << c.page_top;
  }
}

// The show lines of a PostScript job, page by page, with the escapes taken out.
std::vector<std::vector<std::string>> shown_pages(const std::string& postscript) {
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& line : printed_lines(postscript)) {
    if (line == "showpage") {
      pages.emplace_back();
    } else if (line.starts_with("(") && line.ends_with(") show")) {
      std::string text;
      for (std::size_t i = 1; i + 6 < line.size(); ++i) {
        if (line[i] == '\\') ++i;
        text += line[i];
      }
      pages.back().push_back(text);
    }
  }
  return pages;
}

TEST(WallChartPrint, PostScriptStripsAreTheSameLinesOnPagesThatHoldThem) {
  WallRig rig;
  print::PrinterSettings& s = rig.printer->settings;
  s.postscript = 1;
  s.init_string.clear();
  s.wall_chars_per_line = 40;
  print_wall_chart(bakers_chart(rig));
  const auto lines = printed_lines(rig.printed());
  const std::vector<std::string> start = {
      "/DOSfont findfont",
      " 12 scalefont setfont",
      "18  762 moveto",
      "18  762 moveto",
      "(r-------v--v---------vv---------vv------) show",
      "18  750 moveto",
      "(|Printed|  |         ||         ||) show",
  };
  ASSERT_GE(lines.size(), start.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), start);
  // The wall mode command is a text printer's: nothing of it reaches a PostScript printer.
  EXPECT_EQ(rig.printed().find('\x12'), std::string::npos);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
            (std::vector<std::string>{"(---^^---------^^---------^--^-------J) show", "showpage",
                                      "/DOSfont findfont", " 12 scalefont setfont", "18  762 moveto"}));
  const auto pages = shown_pages(rig.printed());
  ASSERT_EQ(pages.size(), 3u);
  for (std::size_t i = 0; i < kBakersStrip.size(); ++i) {
    EXPECT_EQ(pages[0][i], strip_part(kBakersStrip[i], 0, 40)) << i;
    EXPECT_EQ(pages[1][i], strip_part(kBakersStrip[i], 40, 40)) << i;
  }

  // A strip longer than a page at 12 points (6 + 6 x 20 + 5 = 131 lines) breaks after every 63 lines,
  // with the page's own eject; the usable lines of a text printer's page (66) would not fit.
  WallRig tall;
  tall.printer->settings.postscript = 1;
  tall.printer->settings.init_string.clear();
  browse::RunState& run = tall.chart({}, ChartType::all_people, {});
  run.chart.max_row = 20;
  tall.folder.write("krwlines.txt", std::string(20, ' '));
  print_wall_chart(run);
  std::vector<std::size_t> sizes;
  for (const auto& page : shown_pages(tall.printed())) sizes.push_back(page.size());
  EXPECT_EQ(sizes, (std::vector<std::size_t>{63, 63, 5, 0}));
  EXPECT_EQ(printed_lines(tall.printed()).at(2 + 2 * 62 + 1), "18  18 moveto");  // the 63rd line
}

TEST(WallChartPrint, PostScriptJobsRenderWithTheShippedFont) {
  WallRig rig;
  print::PrinterSettings& s = rig.printer->settings;
  s = print::PrinterSettings{};
  s.postscript = 1;
  s.init_string.clear();
  s.wall_landscape = -1;
  s.wall_chars_per_line = 60;
  browse::RunState& run = bakers_chart(rig);
  print_wall_chart(run);
  s.wall_landscape = 0;
  s.wall_font_size = 9;
  run.chart_type = ChartType::ancestors;
  print_wall_chart(run);
  const krw::testing::Rendering r = krw::testing::render_with_ghostscript(rig.printed());
  ASSERT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  for (const char* text : {"Printed", "05Mar24", "Henry", "Walter", "BAKER", "STONE", "Alice",
                           "\u250c1\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u252c",  // ┌1────────┬
                           "\u2502  Henry  \u255e\u2561  Helen  \u2502",  // │  Henry  ╞╡  Helen  │
                           "\u25141850\u252c1910\u2534",                  // └1850┬1910┴
                           "\u00b7"}) {
    EXPECT_NE(r.text.find(text), std::string::npos) << text << "\n" << r.text;
  }
}

}  // namespace
}  // namespace krw::wallchart
