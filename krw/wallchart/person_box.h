#pragma once

#include <array>
#include <string>

#include "krw/data/database.h"
#include "krw/data/tables.h"
#include "krw/print/printer_settings.h"
#include "krw/wallchart/layout/chart_model.h"
#include "krw/wallchart/layout/layout_options.h"

namespace krw::wallchart {

// What the printed boxes of a chart are made from: the database, its tables and the chart in memory with
// the type it was laid out as.
struct PrintedChart {
  const data::Database& db;
  const data::Tables& tables;
  const ChartModel& chart;
  ChartType type = ChartType::all_people;
};

// The settings of the wall chart printing options that the boxes depend on.
struct BoxOptions {
  int cell_width = 11;
  bool dates = true;
  bool marriage_ref = true;
  // -1 the family page, 1 the first record number, anything else nothing.
  int cross_ref = -1;
};

BoxOptions box_options(const print::PrinterSettings& settings);

// The five lines of the box of record p, each exactly cell_width characters: the top edge with the cross
// reference, the two given names, the surname with the title, and the bottom edge with the years or the
// collapse references. A text longer than its corner field is cut there, so that the frame stays whole.
std::array<std::string, 5> person_box(const PrintedChart& printed, const BoxOptions& options, int p);

}  // namespace krw::wallchart
