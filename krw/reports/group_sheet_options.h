#pragma once

#include "krw/browse/run_state.h"
#include "krw/reports/page_range.h"

namespace krw::reports {

// The options screen of the family group sheets and its print jobs: this family, all families, a range
// (asked as for the charts, with the same answers), the families of the last wall chart, modified
// families and the index of all people. A job that draws other pages draws the browser's page again.
// Returns on ESC.
void group_options(browse::RunState& s, ChartRange& range);

}  // namespace krw::reports
