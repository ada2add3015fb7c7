#pragma once

namespace krw::wallchart {

enum class ChartType { all_people = 0, descendants = 1, ancestors = 2 };

// The layout options of the wall chart.
struct LayoutOptions {
  ChartType chart_type = ChartType::all_people;
  // 2 = one empty column between family groups ("Yes"); every other value lays out as 1 ("No"), which is
  // what the options screen shows for it.
  int wall_spacing = 1;
  // The most rows a branch may push the chart down to fit under people already placed; any value.
  int wall_optimization = 4;
  bool wall_collapses = false;
};

// The column step between neighbouring boxes that are not a couple: 1 or 2.
inline int column_step(const LayoutOptions& options) { return options.wall_spacing == 2 ? 2 : 1; }

// The walks of a database that breaks the link rules (a pedigree that loops back on itself) could go on
// for ever or for an astronomical time: a layout makes at most this many walk steps (one per record a walk
// is continued from), far more than any sound database needs, and leaves the rest of the walk undone.
inline long walk_step_limit(int record_count) { return 64L * record_count + 4096; }

}  // namespace krw::wallchart
