// The wall chart driver on a memory console: the chart laid out for the run's options, the map and the
// prompt line, the collision messages, loading and saving chart files, and the line file.
#include "krw/wallchart/wall_chart.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "krw/wallchart/chart_links.h"
#include "krw/wallchart/layout/chart_file.h"
#include "krw/wallchart/layout/collisions.h"
#include "krw/wallchart/layout/generate.h"
#include "tests/krw/wallchart/failing_file_system.h"
#include "tests/krw/wallchart/wall_chart_rig.h"
#include "tests/wallchart/family_shapes.h"
#include "tests/wallchart/grid_text.h"
#include "tests/wallchart/plain_layout.h"

namespace krw::wallchart {
namespace {

using krw::testing::WallChartRig;
using wallchart::testing::grid_text;
using wallchart::testing::line_text;
using wallchart::testing::text_lines;

constexpr std::uint8_t kMark = 0xFE;  // ■

// A chart file placing record r at rows[r - 1], cols[r - 1].
std::string chart_file(const std::vector<std::pair<int, int>>& cells) {
  ChartModel chart(static_cast<int>(cells.size()));
  for (std::size_t r = 1; r <= cells.size(); ++r) {
    chart.chart_row[r] = cells[r - 1].first;
    chart.chart_col[r] = cells[r - 1].second;
  }
  return *chart_file_bytes(chart);
}

struct ThreeGenerations : WallChartRig {
  ThreeGenerations() { krw::testing::describe_three_generations(family); }
};

TEST(WallChart, GenerateLaysOutTheChartOfTheRunsOptionsAndDrawsItsMapAndLines) {
  const struct {
    const char* keys;  // C steps the chart type from All People, S switches the spacing
    int start;
    std::string grid;
    std::string lines;
  } cases[] = {
      {"CG", 1, text_lines({"  1  2  .  .  .", "  3  6  4  7  5", "  8  9 10  .  ."}),
       text_lines({"+-T-7", "+7|..", "....."})},
      {"G", 8, text_lines({"  1  2  .  .  .", "  3  6  4  7  5", "  8  9 10  .  ."}),
       text_lines({"+-T-7", "+7|..", "....."})},
      {"CSG", 1,
       text_lines({"  1  2  .  .  .  .  .  .", "  3  6  .  .  4  7  .  5", "  8  .  9  . 10  .  .  ."}),
       text_lines({"+---T--7", "+-7.|...", "........"})},
  };
  for (const auto& c : cases) {
    ThreeGenerations rig;
    rig.state().marks.start = c.start;
    const platform::Screen before = rig.screen;
    rig.wall_chart(std::string(c.keys) + "\x1B");
    const ChartModel& chart = rig.state().chart;
    EXPECT_EQ(grid_text(chart), c.grid) << c.keys;
    EXPECT_EQ(line_text(rig.folder.read("krwlines.txt"), chart.max_col), c.lines) << c.keys;
    // The map under the printing options: a mark on every cell that holds a record, nothing elsewhere.
    const platform::Screen& options = rig.at_key(rig.keys_taken() - 1);
    for (int row = 1; row <= 3; ++row) {
      for (int col = 1; col <= 6; ++col) {
        bool held = false;
        for (int n = 1; n <= 10; ++n) held = held || (chart.row(n) == row && chart.col(n) == col);
        EXPECT_EQ(options.cell(row, col).ch, held ? kMark : std::uint8_t{' '})
            << c.keys << " " << row << "," << col;
      }
    }
    EXPECT_EQ(options.cell(1, 1).attr, krw::testing::attribute(11, 0));  // the map colours
    EXPECT_EQ(options.row_text(25), std::string(80, ' '));
    EXPECT_EQ(rig.console.beeps(), 1);  // the lines are drawn
    EXPECT_EQ(rig.state().print_date, "05Mar24");
    EXPECT_EQ(rig.state().print_time, " 2:30PM");
    EXPECT_EQ(rig.kit->window_count(), 0);
    EXPECT_EQ(rig.screen.dump(), before.dump());
  }
}

// The driver hands the layout the run's start person, tree marks, collapse links and options: its chart
// is the plain layout's for the same database.
TEST(WallChart, TheChartIsThePlainLayoutsForTheSameDatabaseAndOptions) {
  wallchart::testing::FamilyShape shape;
  shape.records = 120;
  shape.seed = 7;
  shape.cousin_marriages = 0.2;
  shape.remarriages = 0.15;
  wallchart::testing::MadeFamily made = wallchart::testing::make_family(shape);
  const std::vector<int> marked = {9, 23};
  const FamilyLinks links = wallchart::testing::links_of(made.builder.records(), marked);
  // Chart type by the number of C presses, spacing by S, optimization typed after H, collapses by I.
  const struct {
    const char* keys;
    LayoutOptions options;
  } cases[] = {
      {"G", {ChartType::all_people, 1, 4, false}},    {"CH0\rIG", {ChartType::descendants, 1, 0, true}},
      {"CSIG", {ChartType::descendants, 2, 4, true}}, {"CCSH2\rG", {ChartType::ancestors, 2, 2, false}},
      {"CCIG", {ChartType::ancestors, 1, 4, true}},
  };
  for (const auto& c : cases) {
    WallChartRig rig;
    rig.family = made.builder;
    browse::RunState& s = rig.state();
    for (int m : marked) s.marks.toggle(m);
    s.marks.start = 5;
    // Every collision asks for a key; the plain layout says how many there are.
    const auto plain = wallchart::testing::plain_generate(links, 5, c.options);
    ASSERT_TRUE(plain.finished);
    const auto pairs = wallchart::testing::plain_collisions(plain.chart);
    rig.wall_chart(std::string(c.keys) + std::string(pairs.size(), ' ') + "\x1B");
    EXPECT_EQ(s.chart, plain.chart) << c.keys;
    EXPECT_EQ(s.chart_type, c.options.chart_type);
    EXPECT_EQ(rig.folder.read("krwlines.txt"),
              wallchart::testing::plain_lines(plain.chart, links, c.options.chart_type).bytes)
        << c.keys;
  }
}

// Records 1, 2 and 3 in one cell and 5 and 9 in another: every pair is named, smaller record first, with
// the beep and a key, beside the grid size.
TEST(WallChart, EveryCollisionIsNamedWithTheBeepAndAKey) {
  ThreeGenerations rig;
  rig.folder.write(
      "crowded.wch",
      chart_file({{1, 1}, {1, 1}, {1, 1}, {0, 0}, {2, 4}, {0, 0}, {0, 0}, {0, 0}, {2, 4}, {0, 0}}));
  rig.wall_chart("Lcrowded.wch\r    \x1B");
  const std::string size = " Maximum row =    2   Maximum column =    4";
  const std::pair<const char*, const char*> named[] = {
      {"    1", "    2"}, {"    1", "    3"}, {"    2", "    3"}, {"    5", "    9"}};
  const std::size_t first = 13;  // after L, the eleven keys of the name and Enter
  for (std::size_t k = 0; k < 4; ++k) {
    const platform::Screen& at = rig.at_key(first + k);
    EXPECT_EQ(at.row_text(25, 1, 44), size + " ");
    EXPECT_EQ(at.row_text(25, 45, 80),
              std::string("Collision between ") + named[k].first + " and " + named[k].second + "   ");
  }
  EXPECT_EQ(rig.keys_taken(), first + 5);
  EXPECT_EQ(rig.console.beeps(), 5);  // four collisions and the lines
  const platform::Screen& options = rig.at_key(first + 4);
  EXPECT_EQ(options.cell(1, 1).ch, kMark);
  EXPECT_EQ(options.cell(2, 4).ch, kMark);
  EXPECT_EQ(options.cell(2, 1).ch, ' ');
}

TEST(WallChart, EscAtACollisionEndsTheReport) {
  ThreeGenerations rig;
  rig.folder.write(
      "crowded.wch",
      chart_file({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
  rig.wall_chart("Lcrowded.wch\r \x1B\x1B");
  EXPECT_EQ(rig.console.beeps(), 3);  // two of the six collisions, then the lines
  EXPECT_EQ(rig.keys_taken(), 16u);
  EXPECT_NE(rig.at_key(15).row_text(4).find("Wall Chart Printing Options"), std::string::npos);
}

TEST(WallChart, AChartWithoutCollisionsAsksForNoKey) {
  ThreeGenerations rig;
  rig.wall_chart("G\x1B");
  EXPECT_EQ(rig.keys_taken(), 2u);
}

// Return shows the chart of the run as it is; before there is one it does nothing at all.
TEST(WallChart, ReturnGoesOnWithTheChartInMemoryWhenThereIsOne) {
  ThreeGenerations rig;
  rig.wall_chart("R\x1B");
  EXPECT_EQ(rig.console.beeps(), 0);
  EXPECT_EQ(rig.at_key(1).dump(), rig.at_key(0).dump());
  EXPECT_FALSE(std::filesystem::exists(rig.folder.path() / "krwlines.txt"));

  rig.state().chart.chart_row[7] = 3;
  rig.state().chart.chart_col[7] = 2;
  rig.wall_chart("R\x1B");
  EXPECT_EQ(rig.state().chart.max_row, 3);
  EXPECT_EQ(rig.state().chart.max_col, 2);
  EXPECT_EQ(rig.folder.read("krwlines.txt"), std::string(6, ' '));
  EXPECT_EQ(rig.at_key(3).cell(3, 2).ch, kMark);
}

TEST(WallChart, ALoadedFileThatIsShortWarnsOnceAndKeepsTheRecordsItDoesNotHold) {
  ThreeGenerations rig;
  ChartModel& chart = rig.state().chart;
  chart.chart_row[10] = 5;
  chart.chart_col[10] = 6;
  std::string bytes =
      chart_file({{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 1}, {3, 2}, {9, 9}});
  rig.folder.write("short.wch", bytes.substr(0, bytes.size() - 4));
  rig.wall_chart("Lshort.wch\r \x1B");
  const std::string warning = " WARNING: Chart file does not appear to match with this database";
  EXPECT_EQ(rig.at_key(11).row_text(25), warning + std::string(80 - warning.size(), ' '));
  EXPECT_EQ(rig.state().chart.row(9), 3);
  EXPECT_EQ(rig.state().chart.row(10), 5);
  EXPECT_EQ(rig.state().chart.col(10), 6);
  EXPECT_EQ(rig.state().chart.max_row, 5);
  EXPECT_EQ(rig.keys_taken(), 13u);

  // A longer file and a file of another, larger database are taken without a word.
  rig.folder.write("long.wch", bytes + "more bytes");
  rig.wall_chart("Llong.wch\r\x1B");
  EXPECT_EQ(rig.state().chart.row(10), 9);
  EXPECT_EQ(rig.keys_taken(), 13u + 11u);
}

TEST(WallChart, AMissingFileEndsTheWallChartAndAFileThatPlacesNoOneKeepsTheScreen) {
  ThreeGenerations rig;
  rig.state().chart.chart_row[2] = 1;
  rig.state().chart.chart_col[2] = 1;
  const ChartModel before = rig.state().chart;
  const platform::Screen screen_before = rig.screen;
  rig.wall_chart("Lnone.wch\rx");
  EXPECT_EQ(rig.at_key(9).row_text(25, 1, 40), " Load Chart:  Enter filename to recall: ");
  EXPECT_EQ(rig.at_key(9).row_text(25, 41, 49), "none.wch ");
  EXPECT_EQ(rig.at_key(10).row_text(25),
            " File not found.  Press any key to continue " + std::string(36, ' '));
  EXPECT_EQ(rig.state().chart, before);
  EXPECT_EQ(rig.screen.dump(), screen_before.dump());
  EXPECT_EQ(rig.kit->window_count(), 0);

  rig.folder.write("nobody.wch", std::string(40, '\0'));
  rig.wall_chart("Lnobody.wch\r\x1B");
  EXPECT_EQ(rig.state().chart.max_row, 1);
  EXPECT_FALSE(rig.state().chart.on_chart(2));
  EXPECT_NE(rig.at_key(rig.keys_taken() - 1).row_text(11).find("Wall Chart Layout Options"),
            std::string::npos);
  EXPECT_EQ(rig.console.beeps(), 0);
}

TEST(WallChart, AFileThatCannotBeReadIsReportedAndTheLayoutOptionsStay) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  ThreeGenerations rig;
  rig.folder.write("locked.wch", std::string(40, '\1'));
  std::filesystem::permissions(rig.folder.path() / "locked.wch", std::filesystem::perms::none);
  rig.wall_chart("Llocked.wch\rx\x1B");
  EXPECT_EQ(rig.at_key(12).row_text(25, 1, 49), " File cannot be read.  Press any key to continue ");
  EXPECT_FALSE(rig.state().chart.on_chart(1));
}

// A chart saved in one run and loaded in the next gives the same positions, grid size, line file and
// printed size.
TEST(WallChart, ASavedChartLoadsTheSameInTheNextRun) {
  wallchart::testing::FamilyShape shape;
  shape.records = 300;
  shape.seed = 3;
  const wallchart::testing::MadeFamily made = wallchart::testing::make_family(shape);
  WallChartRig first;
  first.family = made.builder;
  // The collisions of the layout, if any, each take a key before the printing options come.
  const auto collisions = Collisions(generate_chart(family_links_of(first.state()), 1, {})).count();
  first.console.type("G" + std::string(static_cast<std::size_t>(collisions), ' '));
  first.wall_chart("Ssaved.wch\r\x1B");
  const ChartModel& chart = first.state().chart;
  ASSERT_GT(chart.max_row, 3);
  const std::string saved = first.folder.read("saved.wch");
  EXPECT_EQ(saved.size(), 4u * static_cast<std::size_t>(chart.record_count()));

  WallChartRig next;
  next.family = made.builder;
  next.folder.write("SAVED.WCH", saved);
  next.console.type("Lsaved.wch\r");
  next.console.type(std::string(static_cast<std::size_t>(Collisions(chart).count()), ' '));
  next.wall_chart("\x1B");
  EXPECT_EQ(next.state().chart, chart);
  EXPECT_EQ(next.folder.read("krwlines.txt"), first.folder.read("krwlines.txt"));
  const platform::Screen& a = first.at_key(first.keys_taken() - 1);
  const platform::Screen& b = next.at_key(next.keys_taken() - 1);
  for (int row = 18; row <= 22; ++row) EXPECT_EQ(a.row_text(row), b.row_text(row)) << row;
}

// Saving leaves an older file of the name as it was whenever the new one cannot be written whole, and
// tells why; the printing options stay.
TEST(WallChart, AChartThatCannotBeSavedIsReportedAndTheOlderFileStays) {
  const struct {
    const char* name;
    int error;  // made to fail when the file is created (EACCES, EROFS) or written (ENOSPC)
    const char* message;
  } cases[] = {
      {"missing/folder/chart.wch", 0, " Chart not saved: no such folder.  Press any key to continue "},
      {"chart.wch", ENOSPC, " Chart not saved: the disk is full.  Press any key to continue "},
      {"chart.wch", EACCES, " Chart not saved: no permission to write there.  Press any key to continue "},
      {"chart.wch", EROFS, " Chart not saved: the disk is write-protected.  Press any key to continue "},
      {"chart?.wch", 0, " Chart not saved: * and ? are not allowed in a file name.  Press any key "},
  };
  for (const auto& c : cases) {
    ThreeGenerations rig;
    rig.folder.write("chart.wch", "older chart");
    krw::testing::FailingFileSystem files("chart.wch", c.error);
    rig.wall_chart("GS" + std::string(c.name) + "\rx\x1B", files);
    const std::size_t asked = 3 + std::string(c.name).size();
    EXPECT_EQ(rig.at_key(asked).row_text(25),
              c.message + std::string(80 - std::string(c.message).size(), ' '))
        << c.name;
    EXPECT_EQ(rig.at_key(asked + 1).row_text(25), std::string(80, ' '));
    EXPECT_NE(rig.at_key(asked + 1).row_text(4).find("Wall Chart Printing Options"), std::string::npos);
    EXPECT_EQ(rig.folder.read("chart.wch"), "older chart") << c.name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rig.folder.path()), {}), 2)
        << "no temporary file is left: " << c.name;
  }
}

TEST(WallChart, AChartBeyondTheFilesSixteenBitFieldsIsNotSaved) {
  ThreeGenerations rig;
  rig.state().chart.chart_row[1] = 1;
  rig.state().chart.chart_col[1] = 40000;
  rig.wall_chart("RSwide.wch\rx\x1B");
  EXPECT_EQ(rig.at_key(11).row_text(25, 1, 74),
            " Chart not saved: rows or columns beyond 32767 do not fit.  Press any key ");
  EXPECT_FALSE(std::filesystem::exists(rig.folder.path() / "wide.wch"));
}

TEST(WallChart, ALineFileThatCannotBeWrittenIsReportedAndTheLayoutOptionsComeBack) {
  ThreeGenerations rig;
  rig.folder.write("krwlines.txt", "lines of the chart before");
  krw::testing::FailingFileSystem files("krwlines.txt", ENOSPC);
  rig.wall_chart("Gx\x1B", files);
  const std::string message =
      " krwlines.txt cannot be written: the disk is full.  Press any key to continue ";
  EXPECT_EQ(rig.at_key(1).row_text(25), message + std::string(80 - message.size(), ' '));
  EXPECT_NE(rig.at_key(2).row_text(11).find("Wall Chart Layout Options"), std::string::npos);
  EXPECT_EQ(rig.folder.read("krwlines.txt"), "lines of the chart before");
  EXPECT_EQ(rig.kit->window_count(), 0);
}

// W prints the chart just laid out with the lines the driver wrote, under the stamps of this entry; the
// printing options stay.
TEST(WallChart, WPrintsTheChartOfTheRun) {
  ThreeGenerations rig;
  rig.wall_chart("GW\x1B");
  const std::string& printed = rig.printed();
  EXPECT_NE(printed.find("05Mar24"), std::string::npos);
  EXPECT_NE(printed.find(" 2:30PM"), std::string::npos);
  EXPECT_NE(printed.find("Carl"), std::string::npos);
  EXPECT_NE(printed.find("Jon"), std::string::npos);
  EXPECT_NE(rig.at_key(2).row_text(4).find("Wall Chart Printing Options"), std::string::npos);
  EXPECT_EQ(rig.kit->window_count(), 0);
}

// I prints the index of the people on the chart only: the ancestors of Hugo (8) are Carl, Fay, Adam and
// Beth; his uncle Dirk and cousin Jon are not on the chart. The chart goes on in its own font size.
TEST(WallChart, IPrintsTheIndexOfThePeopleOnTheChart) {
  ThreeGenerations rig;
  rig.state().marks.start = 8;
  rig.wall_chart("CCGII\x1B");
  const std::string& printed = rig.printed();
  EXPECT_NE(printed.find("Prepared on 05Mar24   2:30PM"), std::string::npos);
  for (const char* on : {" Hugo ", " Carl ", " Fay ", " Adam ", " Beth "}) {
    EXPECT_NE(printed.find(on), std::string::npos) << on;
  }
  for (const char* off : {" Dirk ", " Jon ", " Ida ", " Emma ", " Gwen "}) {
    EXPECT_EQ(printed.find(off), std::string::npos) << off;
  }
  EXPECT_NE(rig.at_key(rig.keys_taken() - 1).row_text(4).find("Wall Chart Printing Options"),
            std::string::npos);

  ThreeGenerations postscript;
  print::PrinterSettings& w = postscript.state().printer.settings;
  w.postscript = 1;
  w.wall_font_size = 9;
  w.index_font_size = 7;
  postscript.wall_chart("GI\x1B\x1B");
  EXPECT_EQ(postscript.state().printer.font_size, 9);
}

TEST(WallChart, NewLayoutComesBackToTheLayoutOptions) {
  ThreeGenerations rig;
  rig.wall_chart("GNCG\x1B");
  EXPECT_NE(rig.at_key(2).row_text(11).find("Wall Chart Layout Options"), std::string::npos);
  EXPECT_EQ(rig.at_key(2).row_text(15, 48, 58), " All People");
  EXPECT_EQ(rig.state().chart_type, ChartType::descendants);
  EXPECT_EQ(rig.console.beeps(), 2);
}

}  // namespace
}  // namespace krw::wallchart
