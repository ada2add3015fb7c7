#pragma once

#include "krw/family_page.h"
#include "krw/line_output.h"

namespace krw {

// The options screen of the three-generation charts and its print jobs: this chart, all charts, a range,
// the last wall chart, modified charts, the alignment line and the index. `current_page` is the page of
// the browser, drawn again after a job that draws other pages. Returns on ESC.
void chart_options(Browser& b, Printer& p, long current_page);

// The family page on the screen, with all its children and the details chart, as one chart page of 59
// lines and a page eject, each line after `margin` blanks.
void print_chart_page(Browser& b, Printer& p, int margin, bool quiet);

}  // namespace krw
