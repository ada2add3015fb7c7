// The wall chart of krw in a real terminal: from the print menu through the layout options, a generated
// chart and its printing options to a saved chart file, which holds the plain layout's positions for the
// same database and options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/file_io.h"
#include "krw/data/database.h"
#include "krw/wallchart/layout/chart_file.h"
#include "krw/wallchart/layout/collisions.h"
#include "krw/wallchart/strip_geometry.h"
#include "testing/gedcom_samples.h"
#include "testing/temp_folder.h"
#include "testing/tmux_pane.h"
#include "testing/wait.h"
#include "tests/wallchart/family_shapes.h"
#include "tests/wallchart/plain_layout.h"

namespace {

namespace wc = krw::wallchart;
using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::TmuxPane;

const std::string kBin = KRW_BIN_DIR;

// The plain layout of the database in `folder` from record 1.
wc::testing::PlainResult plain_chart(const std::filesystem::path& folder, const wc::LayoutOptions& options) {
  const auto bytes = common::read_whole_file(folder / "INDIVGED.KRW");
  const krw::data::Database db(bytes.value_or(std::vector<std::uint8_t>{}), {});
  std::vector<common::IndividualRecord> records;
  for (long n = 1; n <= db.record_count(); ++n) records.push_back(db.read_record(n));
  return wc::testing::plain_generate(wc::testing::links_of(records), 1, options);
}

// Descendants with spacing, as the keys C and S choose them: saved from the printing options, the chart
// file holds the positions of the plain layout.
void save_a_chart_and_compare(const std::filesystem::path& folder) {
  const wc::LayoutOptions options{wc::ChartType::descendants, 2, 4, false};
  const wc::testing::PlainResult plain = plain_chart(folder, options);
  ASSERT_TRUE(plain.finished);
  const auto collisions = wc::Collisions(plain.chart).count();

  TmuxPane pane(folder);
  pane.run(kBin + "/krw; echo EXIT=$?");
  ASSERT_TRUE(pane.wait_for(" Press any key ")) << pane.screen();
  pane.type("x");
  ASSERT_TRUE(pane.wait_for("Page     1")) << pane.screen();
  pane.type("p");
  ASSERT_TRUE(pane.wait_for("Wall charts")) << pane.screen();
  pane.type("w");
  ASSERT_TRUE(pane.wait_for("Wall Chart Layout Options")) << pane.screen();
  pane.type("cs");
  ASSERT_TRUE(pane.wait_for("Descendants")) << pane.screen();
  pane.type("g");
  for (std::int64_t k = 0; k < collisions; ++k) {
    ASSERT_TRUE(pane.wait_for("Collision between")) << pane.screen();
    pane.type(" ");
  }
  ASSERT_TRUE(pane.wait_for("Wall Chart Printing Options", 60)) << pane.screen();
  EXPECT_TRUE(std::filesystem::exists(folder / "krwlines.txt"));
  pane.type("s");
  ASSERT_TRUE(pane.wait_for("Save Chart:  Enter filename for save:")) << pane.screen();
  pane.type("chart.wch");
  pane.press("Enter");
  ASSERT_TRUE(testing_support::wait_until([&] {
    return pane.screen().find("Save Chart") == std::string::npos;
  })) << pane.screen();
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Three gen or")) << pane.screen();
  pane.press("Escape");
  pane.type("q");
  ASSERT_TRUE(pane.wait_for("EXIT=0")) << pane.screen();
  EXPECT_EQ(read_file(folder / "chart.wch"), wc::chart_file_bytes(plain.chart).value());
}

TEST(WallChartInTerminal, ASavedChartHoldsThePlainLayoutsPositions) {
  wc::testing::FamilyShape shape;
  shape.records = 200;
  shape.seed = 11;
  shape.cousin_marriages = 0.1;
  shape.remarriages = 0.1;
  wc::testing::MadeFamily made = wc::testing::make_family(shape);
  made.builder.rank_index();
  TempFolder folder;
  ASSERT_EQ(made.builder.write(folder.path()), "");
  save_a_chart_and_compare(folder.path());
}

TEST(WallChartInTerminal, ASavedChartOfAConvertedFileHoldsThePlainLayoutsPositions) {
  SKIP_WITHOUT_GEDCOM_SAMPLES();
  TempFolder folder;
  const std::string convert = "cd '" + folder.path().string() + "' && echo '" +
                              testing_support::gedcom_sample("royal92.ged").string() + "' | " + kBin +
                              "/gedscan >/dev/null 2>&1 && " + kBin + "/dbbuild >/dev/null 2>&1";
  ASSERT_EQ(std::system(convert.c_str()), 0);
  save_a_chart_and_compare(folder.path());
}

// Generates the chart of `options` (C and S pressed as `option_keys`) and waits for its printing options,
// answering every collision message on the way.
void generate(TmuxPane& pane, const std::string& option_keys, std::int64_t collisions) {
  pane.type("p");
  ASSERT_TRUE(pane.wait_for("Wall charts")) << pane.screen();
  pane.type("w");
  ASSERT_TRUE(pane.wait_for("Wall Chart Layout Options")) << pane.screen();
  pane.type(option_keys + "g");
  for (std::int64_t k = 0; k < collisions; ++k) {
    ASSERT_TRUE(pane.wait_for("Collision between")) << pane.screen();
    pane.type(" ");
  }
  ASSERT_TRUE(pane.wait_for("Wall Chart Printing Options", 60)) << pane.screen();
}

// W on the printing options prints the chart to the printer file in strips, each strip's pages ending
// with one page eject; printed to a full disk, the job is tried again or given up, and the options stay.
TEST(WallChartInTerminal, PrintsTheChartInStripsAndAFullDiskIsTriedAgainOrGivenUp) {
  wc::testing::FamilyShape shape;
  shape.records = 120;
  shape.seed = 5;
  shape.remarriages = 0.1;
  wc::testing::MadeFamily made = wc::testing::make_family(shape);
  made.builder.rank_index();
  TempFolder folder;
  ASSERT_EQ(made.builder.write(folder.path()), "");
  const wc::testing::PlainResult plain = plain_chart(folder.path(), wc::LayoutOptions{});
  ASSERT_TRUE(plain.finished);
  const auto collisions = wc::Collisions(plain.chart).count();
  const wc::StripGeometry strips{11, 80, plain.chart.max_col};

  TmuxPane pane(folder.path());
  pane.run(kBin + "/krw; echo EXIT=$?");
  ASSERT_TRUE(pane.wait_for(" Press any key ")) << pane.screen();
  pane.type("x");
  ASSERT_TRUE(pane.wait_for("Page     1")) << pane.screen();
  generate(pane, "", collisions);
  pane.type("w");
  // The job ends with the initialization string after the last strip's page eject.
  ASSERT_TRUE(
      testing_support::wait_until([&] { return read_file(folder.path() / "prn").ends_with("\f\x1B@"); }, 30));
  ASSERT_TRUE(pane.wait_for("Wall Chart Printing Options")) << pane.screen();
  const std::string printed = read_file(folder.path() / "prn");
  EXPECT_TRUE(printed.starts_with("\x1B@\x12"))
      << "the initialization string of the run, then the wall chart's mode command";
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), strips.strip_count());
  EXPECT_NE(printed.find("Printed"), std::string::npos);
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Three gen or")) << pane.screen();

  // The device becomes /dev/full.
  pane.type("c");
  ASSERT_TRUE(pane.wait_for("Printer Configuration")) << pane.screen();
  pane.type("d");
  for (int i = 0; i < 3; ++i) pane.press("BSpace");
  pane.type("/dev/full");
  pane.press("Enter");
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Three gen or")) << pane.screen();
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Page     1")) << pane.screen();
  generate(pane, "", collisions);
  pane.type("w");
  ASSERT_TRUE(pane.wait_for("Error: 61")) << pane.screen();
  EXPECT_NE(pane.screen().find("Disk full"), std::string::npos);
  pane.type("x");  // try again: the disk is still full
  ASSERT_TRUE(pane.wait_for("Error: 61")) << pane.screen();
  pane.press("Escape");  // give up: the job stops and the printing options come back
  ASSERT_TRUE(testing_support::wait_until([&] {
    return pane.screen().find("Error: 61") == std::string::npos;
  })) << pane.screen();
  ASSERT_TRUE(pane.wait_for("Wall Chart Printing Options")) << pane.screen();
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Three gen or")) << pane.screen();
  pane.press("Escape");
  pane.type("q");
  ASSERT_TRUE(pane.wait_for("EXIT=0")) << pane.screen();
  EXPECT_EQ(read_file(folder.path() / "prn"), printed) << "nothing further went to the earlier device";
}

}  // namespace
