#pragma once

#include <filesystem>
#include <string>

#include "krw/browse/page_state.h"
#include "krw/data/database.h"
#include "krw/data/tables.h"
#include "krw/data/tree_marks.h"
#include "krw/print/printer.h"
#include "krw/ui/screen_kit.h"
#include "krw/wallchart/layout/chart_model.h"
#include "krw/wallchart/layout/layout_options.h"

namespace krw::browse {

// What a run of krw works on once its database is open, shared by the browser's screens and the reports:
// the screen kit, the printer, the database with its tables, the tree marks and the page on the screen.
// The session owns it for the whole run and lends it to each command.
struct RunState {
  // Builds the tables of the database; the tree has no marks and starts at record 1.
  RunState(ui::ScreenKit& screen_kit, print::Printer& run_printer, data::Database database,
           std::filesystem::path folder);

  ui::ScreenKit& kit;
  print::Printer& printer;
  const data::Database db;
  data::Tables tables;
  data::TreeMarks marks;
  // Where tree files are saved and loaded.
  std::filesystem::path working_folder;
  // The page of the browser, which every report draws again when it has drawn others.
  long current_page = 1;
  // The page drawn last.
  PageState page;
  // The last wall chart of the run, generated or loaded; empty until then. The wall chart index, the
  // group sheets of its families and the export of its people read it.
  wallchart::ChartModel chart;
  // The chart type chosen last in this run (All People at start-up); the printed boxes of the chart in
  // memory are drawn for it.
  wallchart::ChartType chart_type = wallchart::ChartType::all_people;
  // Made from the clock on every entry to the wall chart, for its printed strips and its index:
  // "07Mar94" and " 1:45PM".
  std::string print_date;
  std::string print_time;
};

}  // namespace krw::browse
