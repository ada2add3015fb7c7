#pragma once

#include "krw/ui/screen_kit.h"
#include "krw/wallchart/layout/chart_model.h"

namespace krw::wallchart {

// The chart map: a window over the whole screen in the page colours, on which the top-left 24 rows and 80
// columns of the grid are shown, a mark for every cell that holds a record.
void open_map_window(ui::ScreenKit& kit);
void draw_chart_map(ui::ScreenKit& kit, const ChartModel& chart);

// The grid size on the prompt line: " Maximum row = " and the row at columns 16-19, "   Maximum column = "
// and the column at columns 40-43.
void show_grid_size(ui::ScreenKit& kit, const ChartModel& chart);

}  // namespace krw::wallchart
