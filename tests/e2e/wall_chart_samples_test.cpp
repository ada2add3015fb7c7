// The public GEDCOM files converted by the real programs and laid out by the wall chart on a memory
// console, every chart type: the chart, its collision messages and its line file are the plain layout's,
// and the printed size on the options screen is that of the chart's grid.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "krw/wallchart/layout/printed_size.h"
#include "krw/wallchart/wall_chart.h"
#include "testing/gedcom_samples.h"
#include "tests/krw/printer_rig.h"
#include "tests/wallchart/family_shapes.h"
#include "tests/wallchart/plain_layout.h"

namespace {

namespace wc = krw::wallchart;

const std::string kBin = KRW_BIN_DIR;

std::string fixed(float value, int width, int decimals = 2) {
  char text[32];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, static_cast<double>(value));
  return text;
}

struct ChartCase {
  const char* keys;  // C steps the chart type on from All People, I switches the collapses on
  wc::LayoutOptions options;
};

// The layout from `start`, or when it is 0 from the first record with both a father and a child: a person
// in the middle of a tree.
void lay_out_every_type(const char* sample, int start) {
  SKIP_WITHOUT_GEDCOM_SAMPLES();
  testing_support::TempFolder work;
  const std::string convert = "cd '" + work.path().string() + "' && echo '" +
                              testing_support::gedcom_sample(sample).string() + "' | " + kBin +
                              "/gedscan >/dev/null 2>&1 && " + kBin + "/dbbuild >/dev/null 2>&1";
  ASSERT_EQ(std::system(convert.c_str()), 0) << sample;
  const auto individuals = common::read_whole_file(work.path() / "INDIVGED.KRW");
  const auto names = common::read_whole_file(work.path() / "NAMES.KRW");
  ASSERT_TRUE(individuals && names);
  const krw::data::Database db(*individuals, *names);
  std::vector<common::IndividualRecord> records;
  for (long n = 1; n <= db.record_count(); ++n) records.push_back(db.read_record(n));
  const wc::FamilyLinks links = wc::testing::links_of(records);
  for (int r = 1; start == 0 && r <= static_cast<int>(records.size()); ++r) {
    const common::IndividualRecord& rec = records[static_cast<std::size_t>(r - 1)];
    if (rec.father != 0 && rec.first_child != 0) start = r;
  }
  ASSERT_NE(start, 0);

  const ChartCase cases[] = {
      {"", {wc::ChartType::all_people, 1, 4, false}},   {"C", {wc::ChartType::descendants, 1, 4, false}},
      {"CI", {wc::ChartType::descendants, 1, 4, true}}, {"CC", {wc::ChartType::ancestors, 1, 4, false}},
      {"CCI", {wc::ChartType::ancestors, 1, 4, true}},
  };
  for (const ChartCase& c : cases) {
    const wc::testing::PlainResult plain = wc::testing::plain_generate(links, start, c.options);
    ASSERT_TRUE(plain.finished) << sample << " " << c.keys;
    const auto pairs = wc::testing::plain_collisions(plain.chart);
    std::printf("%s from record %d, keys \"%s\": %zu collisions, grid of %d rows and %d columns\n", sample,
                start, c.keys, pairs.size(), plain.chart.max_row, plain.chart.max_col);

    krw::testing::PrinterRig rig(false);
    krw::browse::RunState s(*rig.kit, *rig.printer, db, rig.folder.path());
    s.marks.start = start;
    const std::string keys = std::string(c.keys) + "G";
    rig.console.type(keys + std::string(pairs.size(), ' ') + "\x1B");
    wc::run_wall_chart(s);
    EXPECT_EQ(rig.console.keys_left(), 0u);
    EXPECT_EQ(s.chart, plain.chart) << sample << " " << c.keys;
    const auto& screens = rig.console.screens_at_keys();
    ASSERT_EQ(screens.size(), keys.size() + pairs.size() + 1);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      char named[64];
      std::snprintf(named, sizeof named, "Collision between %5d and %5d", pairs[k].first, pairs[k].second);
      EXPECT_EQ(screens[keys.size() + k].row_text(25, 45, 77), named);
    }
    EXPECT_EQ(rig.folder.read("krwlines.txt"),
              wc::testing::plain_lines(plain.chart, links, c.options.chart_type).bytes)
        << sample << " " << c.keys;

    // The printed size under the default settings: 11 rows and 80 / 11 columns a page.
    const wc::PrintedSize size =
        wc::printed_size({66, 80, 11, 11, 8}, plain.chart.max_row, plain.chart.max_col);
    const platform::Screen& options = screens.back();
    EXPECT_EQ(options.row_text(20, 49, 63),
              fixed(size.vertical_pages, 6) + "   " + fixed(size.vertical_inches, 6));
    EXPECT_EQ(options.row_text(21, 49, 63),
              fixed(size.horizontal_pages, 6) + "   " + fixed(size.horizontal_inches, 6));
    const std::string total = fixed(size.total_pages, 3, 0);
    EXPECT_EQ(options.row_text(22, 51, 50 + static_cast<int>(total.size())), total);
  }
}

TEST(WallChartOfSamples, Royal92) { lay_out_every_type("royal92.ged", 1); }
// Record 1 of this file has no family of its own.
TEST(WallChartOfSamples, Pres2020) { lay_out_every_type("pres2020.ged", 0); }

}  // namespace
