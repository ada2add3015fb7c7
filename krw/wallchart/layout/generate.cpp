/*
 * Picks the walk by chart type; only All People and Descendants charts with a start person inside
 * the database go through the row optimization, and every chart is recounted at the end.
 */
#include "krw/wallchart/layout/generate.h"

#include "krw/wallchart/layout/ancestor_walk.h"
#include "krw/wallchart/layout/descendant_walk.h"
#include "krw/wallchart/layout/row_optimization.h"

namespace krw::wallchart {

ChartModel generate_chart(const FamilyLinks& links, int tree_start, const LayoutOptions& options) {
  ChartModel chart;
  if (options.chart_type == ChartType::ancestors) {
    chart = ancestor_walk(links, tree_start, options);
  } else {
    chart = descendant_walk(links, tree_start, options);
    if (links.valid(tree_start)) optimize_rows(chart, links, column_step(options));
  }
  recount(chart);
  return chart;
}

}  // namespace krw::wallchart
