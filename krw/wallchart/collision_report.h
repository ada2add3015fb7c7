#pragma once

#include "krw/ui/screen_kit.h"
#include "krw/wallchart/layout/chart_model.h"

namespace krw::wallchart {

// Names every pair of records that stand in one cell, smaller record first, one message at a time on the
// right half of the prompt line, each with the error beep and a key. ESC ends the report: a chart loaded
// from a file can put thousands of records in one cell, and every pair would ask for a key. Returns the
// number of pairs named.
long report_collisions(ui::ScreenKit& kit, const ChartModel& chart);

}  // namespace krw::wallchart
