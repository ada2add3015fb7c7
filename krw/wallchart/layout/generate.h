#pragma once

#include "krw/wallchart/layout/chart_model.h"
#include "krw/wallchart/layout/family_links.h"
#include "krw/wallchart/layout/layout_options.h"

namespace krw::wallchart {

// Lays out a new wall chart from the start person of the tree: the placement of the chart type, the
// collapse additions when asked for, the row optimization (All People, Descendants) or the centring of
// the children (Ancestors), and the recount of the grid size. A start person outside the database gives
// an empty chart. Any database is laid out in bounded time and memory; one that breaks the link rules
// (a pedigree that loops back on itself) may leave part of its walk undone (walk_step_limit).
ChartModel generate_chart(const FamilyLinks& links, int tree_start, const LayoutOptions& options);

}  // namespace krw::wallchart
