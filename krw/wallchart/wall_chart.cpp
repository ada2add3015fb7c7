#include "krw/wallchart/wall_chart.h"

#include "krw/wallchart/chart_links.h"
#include "krw/wallchart/chart_map.h"
#include "krw/wallchart/collision_report.h"
#include "krw/wallchart/layout/generate.h"
#include "krw/wallchart/layout/line_file.h"
#include "krw/wallchart/layout_options_screen.h"
#include "krw/wallchart/line_file_store.h"
#include "krw/wallchart/print_stamp.h"
#include "krw/wallchart/printing_options_screen.h"
#include "krw/wallchart/write_problem.h"

namespace krw::wallchart {
namespace {

LayoutOptions layout_options_of(const browse::RunState& s) {
  const print::PrinterSettings& w = s.printer.settings;
  return {s.chart_type, w.wall_spacing, w.wall_optimization, w.wall_collapses != 0};
}

// What follows every chart: its grid size, collisions and line file; false when the line file could not
// be written, and the person is back at the layout options.
bool finish_chart(browse::RunState& s, const FamilyLinks& links, common::FileSystem& files) {
  ui::ScreenKit& kit = s.kit;
  recount(s.chart);
  show_grid_size(kit, s.chart);
  report_collisions(kit, s.chart);
  kit.show_prompt(" Drawing lines on chart, please wait.....");
  const std::string problem =
      write_line_file(s.working_folder, draw_lines(s.chart, links, s.chart_type), files);
  if (!problem.empty()) {
    kit.show_prompt(press_any_key(std::string(kLineFileName) + " cannot be written: " + problem));
    kit.wait_key();
    kit.show_prompt("");
    return false;
  }
  kit.show_prompt("");
  kit.error_beep();
  return true;
}

}  // namespace

void run_wall_chart(browse::RunState& s, common::FileSystem& files) {
  ui::ScreenKit& kit = s.kit;
  for (;;) {
    const PrintStamp stamp = print_stamp(s.printer.clock());
    s.print_date = stamp.date;
    s.print_time = stamp.time;
    open_map_window(kit);
    const LayoutChoice choice = layout_options(s);
    if (choice == LayoutChoice::end) {
      kit.close_window();
      return;
    }
    const FamilyLinks links = family_links_of(s);
    if (choice == LayoutChoice::generate) {
      s.chart = generate_chart(links, static_cast<int>(s.marks.start), layout_options_of(s));
    }
    // The layout takes well under a second, so the finished chart is drawn once.
    draw_chart_map(kit, s.chart);
    if (!finish_chart(s, links, files)) {
      kit.close_window();
      continue;
    }
    const PrintingChoice next = printing_options(s, files);
    kit.close_window();
    if (next == PrintingChoice::end) return;
  }
}

}  // namespace krw::wallchart
