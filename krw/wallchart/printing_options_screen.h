#pragma once

#include "common/file_system.h"
#include "krw/browse/run_state.h"

namespace krw::wallchart {

// How the person left the printing options: for a new layout, or out of the wall chart.
enum class PrintingChoice { new_layout, end };

// The printing options window of the chart in memory: the page and box settings, the printed size they
// give the chart, and the keys that print the chart and its index, save the chart to a file (through
// `files`), or go back to a new layout. The window is closed when the person leaves it.
PrintingChoice printing_options(browse::RunState& s, common::FileSystem& files = common::real_file_system());

}  // namespace krw::wallchart
