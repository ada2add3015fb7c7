/*
 * Compares the plain and fast layouts for one start person and option set. It checks grid size,
 * then every record's position, then the collisions, then the line file, and returns at the first
 * difference with a message that names the options.
 */
#include "tests/wallchart/layout_comparison.h"

#include <sstream>

#include "krw/wallchart/layout/collisions.h"
#include "krw/wallchart/layout/generate.h"
#include "krw/wallchart/layout/line_file.h"
#include "tests/wallchart/plain_layout.h"

namespace krw::wallchart::testing {

::testing::AssertionResult same_layouts(const FamilyLinks& links, int start, const LayoutOptions& options,
                                        bool must_finish) {
  // Prefix naming the start and options, put before every failure message.
  std::ostringstream what;
  what << "start " << start << ", chart type " << static_cast<int>(options.chart_type) << ", spacing "
       << options.wall_spacing << ", optimization " << options.wall_optimization << ", collapses "
       << options.wall_collapses << ": ";
  const PlainResult plain = plain_generate(links, start, options);
  // An unfinished plain layout leaves nothing to compare against.
  if (!plain.finished) {
    if (must_finish) return ::testing::AssertionFailure() << what.str() << "the plain layout did not finish";
    return ::testing::AssertionSuccess();
  }
  const ChartModel fast = generate_chart(links, start, options);
  if (fast.max_row != plain.chart.max_row || fast.max_col != plain.chart.max_col) {
    return ::testing::AssertionFailure() << what.str() << "grid " << fast.max_row << " x " << fast.max_col
                                         << ", plain " << plain.chart.max_row << " x " << plain.chart.max_col;
  }
  // Every record is checked, including records left off the chart, so both layouts must agree on
  // which ones are shown.
  for (int n = 1; n <= links.record_count(); ++n) {
    if (fast.row(n) != plain.chart.row(n) || fast.col(n) != plain.chart.col(n)) {
      return ::testing::AssertionFailure()
             << what.str() << "record " << n << " at " << fast.row(n) << "," << fast.col(n) << ", plain "
             << plain.chart.row(n) << "," << plain.chart.col(n);
    }
  }
  if (all_collisions(fast) != plain_collisions(plain.chart)) {
    return ::testing::AssertionFailure() << what.str() << "the collisions differ";
  }
  const PlainLines lines = plain_lines(plain.chart, links, options.chart_type);
  // Line files are compared only when the plain drawing finished; otherwise the earlier checks
  // decide.
  if (lines.finished && draw_lines(fast, links, options.chart_type).bytes() != lines.bytes) {
    return ::testing::AssertionFailure() << what.str() << "the line files differ";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace krw::wallchart::testing
