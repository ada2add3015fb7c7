#pragma once

#include "krw/wallchart/layout/chart_model.h"
#include "krw/wallchart/layout/family_links.h"
#include "krw/wallchart/layout/layout_options.h"

namespace krw::wallchart {

// The ancestor layout: the start person at row 1, column 1, its pedigree above it with each father one
// row up and one column left of his child and each mother one up and one right, the collapse additions
// when asked for, and the children centred between their parents.
ChartModel ancestor_walk(const FamilyLinks& links, int tree_start, const LayoutOptions& options);

}  // namespace krw::wallchart
