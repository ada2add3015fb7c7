#pragma once

#include <string>
#include <utility>
#include <vector>

#include "krw/wallchart/layout/chart_model.h"
#include "krw/wallchart/layout/family_links.h"
#include "krw/wallchart/layout/layout_options.h"

namespace krw::wallchart::testing {

// The wall chart layout written as plainly as possible, step by step as the walks are described, with
// recursion and whole-table scans: the reference the fast layout is compared with. It only runs on small
// databases. Where a damaged database would make a literal walk go on for ever (a list that loops, more
// walk steps than walk_step_limit allows), it gives up and says so, and no comparison is made.
struct PlainResult {
  bool finished = true;
  ChartModel chart;
};

PlainResult plain_generate(const FamilyLinks& links, int tree_start, const LayoutOptions& options);

// The row optimization alone, on a chart as it stands; chart.max_row is the last row it examines.
PlainResult plain_optimize_rows(const ChartModel& chart, const FamilyLinks& links, int wall_spacing);

// Every pair (i, j), i < j, of records placed in one cell, in the order the check meets them.
std::vector<std::pair<int, int>> plain_collisions(const ChartModel& chart);

// The bytes of the line file: max_row runs of max_col bytes. Empty and unfinished when a list loops.
struct PlainLines {
  bool finished = true;
  std::string bytes;
};
PlainLines plain_lines(const ChartModel& chart, const FamilyLinks& links, ChartType type);

}  // namespace krw::wallchart::testing
