#include "krw/wallchart/layout_options_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/krw/wallchart/wall_chart_rig.h"

namespace krw::wallchart {
namespace {

using krw::testing::WallChartRig;

const std::string kDot = "\xF9";

std::string dots(std::size_t n) { return std::string(n, '\xF9'); }

// The window at rows 10 to 22, columns 19 to 60, with the option lines checked by hand against the
// layout of the screen: labels from column 21, values at column 56 (the chart type at 48).
TEST(LayoutOptionsScreen, TextsAndValuesStandAtTheirPlaces) {
  WallChartRig rig;
  rig.family.person("Solo /One/", 'M');
  browse::RunState& s = rig.state();
  rig.console.type("\x1B");
  EXPECT_EQ(layout_options(s), LayoutChoice::end);
  const platform::Screen& at = rig.at_key(0);
  EXPECT_EQ(at.row_text(10, 19, 60), "\xC9" + std::string(40, '\xCD') + "\xBB");
  EXPECT_EQ(at.row_text(22, 19, 60), "\xC8" + std::string(40, '\xCD') + "\xBC");
  EXPECT_EQ(at.row_text(11, 20, 59), "        Wall Chart Layout Options       ");
  EXPECT_EQ(at.row_text(13, 21, 58), "horizontal Spacing: " + dots(14) + "  No");
  EXPECT_EQ(at.row_text(14, 21, 58), "Horizontal optimization: " + dots(9) + "   4");
  EXPECT_EQ(at.row_text(15, 21, 58), "Chart type: " + dots(14) + "  All People");
  EXPECT_EQ(at.row_text(16, 21, 58), "Include pedigree collapses: " + dots(6) + "  No");
  EXPECT_EQ(at.row_text(18, 21, 39), "Generate wall chart");
  EXPECT_EQ(at.row_text(19, 21, 45), "Return to last wall chart");
  EXPECT_EQ(at.row_text(20, 21, 50), "Load wall chart data from file");
  EXPECT_EQ(at.row_text(21, 21, 32), "[ESC] Cancel");
  EXPECT_EQ(at.cell(18, 21).attr, krw::testing::attribute(11, 7));  // the key letters are highlighted
  EXPECT_EQ(at.cell(18, 22).attr, krw::testing::attribute(1, 7));
  EXPECT_EQ(at.cell(13, 32).attr, krw::testing::attribute(11, 7));
  EXPECT_EQ(rig.kit->window_count(), 0);
}

// The keys change the options of the run and the printer settings that prtopt.krw keeps; ESC leaves.
TEST(LayoutOptionsScreen, EachKeyChangesItsOption) {
  WallChartRig rig;
  rig.family.person("Solo /One/", 'M');
  browse::RunState& s = rig.state();
  rig.console.type("SH12\rCCCCIxS\x1B");
  EXPECT_EQ(layout_options(s), LayoutChoice::end);
  const print::PrinterSettings& w = s.printer.settings;
  EXPECT_EQ(rig.at_key(1).row_text(13, 56, 58), "Yes");
  EXPECT_EQ(rig.at_key(2).row_text(14, 56, 58), "   ");  // the number is typed into a cleared field
  EXPECT_EQ(rig.at_key(5).row_text(14, 56, 58), " 12");
  const char* types[] = {"Descendants", "  Ancestors", " All People", "Descendants"};
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(rig.at_key(6 + k).row_text(15, 48, 58), types[k]);
  EXPECT_EQ(rig.at_key(10).row_text(16, 56, 58), "Yes");
  EXPECT_EQ(rig.at_key(12).row_text(13, 56, 58), " No");
  EXPECT_EQ(rig.console.beeps(), 1);  // x is no key of the screen
  EXPECT_EQ(w.wall_spacing, 1);
  EXPECT_EQ(w.wall_optimization, 12);
  EXPECT_EQ(w.wall_collapses, -1);
  EXPECT_EQ(s.chart_type, ChartType::descendants);
}

// The values come from the run and the settings; a spacing other than 2 is shown and laid out as "No".
TEST(LayoutOptionsScreen, ValuesOfTheRunAreShown) {
  WallChartRig rig;
  rig.family.person("Solo /One/", 'M');
  browse::RunState& s = rig.state();
  print::PrinterSettings& w = s.printer.settings;
  const struct {
    int spacing, optimization, collapses;
    ChartType type;
    const char* row13;
    const char* row14;
    const char* row15;
    const char* row16;
  } cases[] = {
      {2, -12, -1, ChartType::ancestors, "Yes", "-12", "  Ancestors", "Yes"},
      {7, 250, 1, ChartType::descendants, " No", "250", "Descendants", "Yes"},
  };
  for (const auto& c : cases) {
    w.wall_spacing = c.spacing;
    w.wall_optimization = c.optimization;
    w.wall_collapses = c.collapses;
    s.chart_type = c.type;
    rig.console.type("\x1B");
    layout_options(s);
    const platform::Screen& at = rig.console.screens_at_keys().back();
    EXPECT_EQ(at.row_text(13, 56, 58), c.row13);
    EXPECT_EQ(at.row_text(14, 56, 58), c.row14);
    EXPECT_EQ(at.row_text(15, 48, 58), c.row15);
    EXPECT_EQ(at.row_text(16, 56, 58), c.row16);
  }
  // S from a spacing shown as "No" gives "Yes".
  rig.console.type("S\x1B");
  layout_options(s);
  EXPECT_EQ(w.wall_spacing, 2);
}

TEST(LayoutOptionsScreen, GenerateLeavesAndReturnLeavesOnlyWithAChart) {
  WallChartRig rig;
  rig.family.person("Solo /One/", 'M');
  browse::RunState& s = rig.state();
  rig.console.type("G");
  EXPECT_EQ(layout_options(s), LayoutChoice::generate);
  rig.console.type("RR\x1B");
  EXPECT_EQ(layout_options(s), LayoutChoice::end);
  EXPECT_EQ(rig.console.beeps(), 0);
  s.chart.chart_row[1] = 2;
  s.chart.chart_col[1] = 1;
  rig.console.type("R");
  EXPECT_EQ(layout_options(s), LayoutChoice::chart_ready);
  EXPECT_EQ(rig.kit->window_count(), 0);
}

}  // namespace
}  // namespace krw::wallchart
