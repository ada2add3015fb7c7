/*
 * Checks the state a run starts from: five records with two marriages make two pages, every mark
 * is "N", record 1 is the start person and page 1 is current.
 */
#include "krw/browse/run_state.h"

#include <gtest/gtest.h>

#include "tests/krw/run_rig.h"

namespace krw::browse {
namespace {

TEST(RunState, ARunStartsWithTheTablesAndAnUnmarkedTree) {
  testing::BrowserRig rig;
  rig.family.person("Ann /Alone/", 'F');
  const auto tom = rig.family.person("Tom /Two/", 'M');
  const auto eve = rig.family.person("Eve /First/", 'F');
  const auto ida = rig.family.person("Ida /Second/", 'F');
  rig.family.marry(tom, eve);
  rig.family.marry(tom, ida);
  const RunState& s = rig.open();
  EXPECT_EQ(s.db.record_count(), 5);
  EXPECT_EQ(s.tables.last_page, 2);
  EXPECT_EQ(s.marks, (data::TreeMarks{1, "NNNNN"}));
  EXPECT_EQ(s.current_page, 1);
}

}  // namespace
}  // namespace krw::browse
