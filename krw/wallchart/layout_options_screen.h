#pragma once

#include "krw/browse/run_state.h"

namespace krw::wallchart {

// How the person left the layout options: to lay out a new chart, with a chart in memory to go on with
// (returned to, or loaded from a file), or out of the wall chart.
enum class LayoutChoice { generate, chart_ready, end };

// The layout options window over the chart map: spacing, horizontal optimization, chart type and
// pedigree collapses, changed in the printer settings and the run; G generates, R returns to the chart in
// memory, L loads one from a file, ESC leaves. R, and a load, that find no one on the chart keep the
// screen. The window is closed when the person leaves it.
LayoutChoice layout_options(browse::RunState& s);

}  // namespace krw::wallchart
