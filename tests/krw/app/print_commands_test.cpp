#include "krw/app/print_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/krw/app/session_rig.h"
#include "tests/krw/chart_family.h"

namespace krw::app {
namespace {

using testing::SessionRig;

TEST(PrintMenu, TheMenuLineNamesEveryReportAndOtherKeysBeep) {
  SessionRig rig;
  rig.family.person("Solo /One/", 'M');
  rig.open(1);
  rig.console.type("xC\x1B\x1B");
  open_print_menu(*rig.session);
  EXPECT_EQ(rig.console.beeps(), 1);
  const std::string menu = " Three gen or  Wall charts  Register report  Group sheet  Config  [ESC] cancel";
  EXPECT_EQ(rig.console.screens_at_keys().at(0).row_text(25), menu + std::string(80 - menu.size(), ' '));
  EXPECT_EQ(rig.console.keys_left(), 0u);
}

// W leads to the wall chart's layout options; when the wall chart ends the family page is there again.
TEST(PrintMenu, WallChartsOpenTheWallChartAndThePageComesBack) {
  SessionRig rig;
  rig.family.person("Solo /One/", 'M');
  rig.open(1);
  const platform::Screen page = rig.screen;
  rig.console.type("W\x1B\x1B");
  open_print_menu(*rig.session);
  EXPECT_EQ(rig.console.keys_left(), 0u);
  EXPECT_NE(rig.console.screens_at_keys().at(1).row_text(11).find("Wall Chart Layout Options"),
            std::string::npos);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(rig.screen.row_text(row), page.row_text(row)) << row;
  EXPECT_EQ(rig.console.beeps(), 0);
}

struct Charts : SessionRig {
  Charts() { testing::describe_chart_family(family); }
};

TEST(ThreeGenerationChart, EscWhilePrintingStopsTheJobAndThePrintMenuCloses) {
  Charts rig;
  rig.open(2);
  rig.console.type("TC");
  rig.console.type_while_busy("\x1B");
  rig.console.type("\x1B");
  open_print_menu(*rig.session);
  EXPECT_EQ(rig.console.keys_left(), 0u);
  // ESC was seen after the printer mode command: nothing else was printed but the end of the job, the
  // initialization string that leaves the printer as the person set it up.
  EXPECT_EQ(rig.printed(), "\x12\x1B@");
  EXPECT_TRUE(rig.printer->close_request);
  EXPECT_EQ(rig.screen.row_text(23, 35, 44), "Page     2");
}

}  // namespace
}  // namespace krw::app
