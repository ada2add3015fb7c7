#pragma once

#include "common/file_system.h"
#include "krw/browse/run_state.h"

namespace krw::wallchart {

// The wall chart, from the print menu: the layout options over the chart map, then for the chart
// generated, returned to or loaded its grid size, its collisions, its line file krwlines.txt in the working
// folder and the printing options, until the person leaves. The chart stays in the run for its index, the
// group sheets and the export. Files are written through `files`.
void run_wall_chart(browse::RunState& s, common::FileSystem& files = common::real_file_system());

}  // namespace krw::wallchart
