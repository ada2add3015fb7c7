#pragma once

#include <array>
#include <functional>
#include <string>

#include "krw/data/database.h"
#include "krw/data/tables.h"
#include "krw/export/export_options.h"
#include "krw/export/export_plan.h"
#include "krw/export/line_sink.h"
#include "platform/clock.h"

namespace krw::gedcom_export {

// What an export reads; nothing of it is changed.
struct ExportSource {
  const Database& db;
  const Tables& tables;
  // The "on the chart" test of the wall chart in memory; asked only for the Last Wall Chart contents.
  ChartTest on_chart;
  // The preparer lines: the submitter's name, two address lines and the phone number.
  std::array<std::string, 4> preparer;
  // The date the header gives the file.
  platform::LocalTime today;
};

enum class Stage { individuals, families };

struct ExportHooks {
  // Called before each record of the pass over the individuals (done = the record number, total = the
  // number of records) and before each family (done = the family number, total = the last one).
  std::function<void(Stage stage, long done, long total)> progress;
  // Asked as often as progress; true stops the export before the next record.
  std::function<bool()> cancel_requested;
};

enum class WriteOutcome { complete, cancelled, sink_failed };

struct WriteSummary {
  WriteOutcome outcome = WriteOutcome::complete;
  long individuals = 0;  // INDI records written
  long families = 0;     // FAM records written
};

// Writes the whole GEDCOM file, header to trailer, as lines in the character set the header names.
// Stops at the first line the sink refuses, or when the cancel check says so; the lines are then not a
// complete file (there is no trailer).
WriteSummary write_gedcom(const ExportSource& source, const ExportOptions& options, LineSink& sink,
                          const ExportHooks& hooks = {});

}  // namespace krw::gedcom_export
