#pragma once

#include "krw/browse/run_state.h"
#include "krw/reports/page_range.h"

namespace krw::reports {

// The options screen of the three-generation charts and its print jobs: this chart, all charts, a range,
// the last wall chart, modified charts, the alignment line and the index. A job that draws other pages
// draws the browser's page again. Returns on ESC.
void chart_options(browse::RunState& s, ChartRange& range);

// The family page on the screen, with all its children and the details chart, as one chart page of 59
// lines and a page eject, each line after `margin` blanks. A page of more children than fit on a 66-line
// form (27) grows to at most 65 lines, and the children after the 27th continue on further pages.
void print_chart_page(browse::RunState& s, int margin, bool quiet);

}  // namespace krw::reports
