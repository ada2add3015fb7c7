#pragma once

#include "krw/wallchart/layout/chart_model.h"
#include "krw/wallchart/layout/family_links.h"

namespace krw::wallchart {

// The compaction of a descendant layout: row by row from row 2 to chart.max_row, every record moves with
// its spouse to the highest row its parents, the boxes in its columns, the lines that would cross it and
// its children's columns allow. Only rows change.
void optimize_rows(ChartModel& chart, const FamilyLinks& links, int column_step);

}  // namespace krw::wallchart
