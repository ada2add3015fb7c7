#pragma once

#include <filesystem>

#include "krw/browse/run_state.h"
#include "krw/data/database.h"
#include "krw/print/printer.h"
#include "krw/reports/register_tables.h"
#include "krw/reports/three_generation_chart.h"
#include "krw/ui/screen_kit.h"

namespace krw::app {

// A run of krw once its database is open: the state that the screens and reports share, and what a
// report keeps from one use to the next. Start-up owns it until the person quits.
struct Session {
  Session(ui::ScreenKit& kit, print::Printer& printer, data::Database db,
          std::filesystem::path working_folder)
      : state(kit, printer, std::move(db), std::move(working_folder)) {}

  browse::RunState state;
  reports::ChartRange chart_range;
  reports::RegisterTables register_tables;
};

}  // namespace krw::app
