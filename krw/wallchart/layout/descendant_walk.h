#pragma once

#include "krw/wallchart/layout/chart_model.h"
#include "krw/wallchart/layout/family_links.h"
#include "krw/wallchart/layout/layout_options.h"

namespace krw::wallchart {

// The descendant layout of an All People or Descendants chart: the start person at row 1, column 1, the
// walk from it, and for Descendants with collapses the collapse additions. max_row and max_col are the
// largest values the layout reached, which the row optimization takes as its last row.
ChartModel descendant_walk(const FamilyLinks& links, int tree_start, const LayoutOptions& options);

}  // namespace krw::wallchart
