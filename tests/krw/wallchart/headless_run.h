#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "krw/browse/run_state.h"
#include "krw/wallchart/layout/generate.h"
#include "krw/wallchart/layout/line_file.h"
#include "krw/wallchart/page_printer.h"
#include "platform/memory_console.h"
#include "platform/output_channel.h"

namespace krw::wallchart::testing {

// A run of krw without a terminal that lays out the wall chart of a database and prints it to a file,
// for the print tool and the benchmark.
struct HeadlessRun {
  HeadlessRun(data::Database db, const std::filesystem::path& folder)
      : printer{kit, folder, [] { return platform::LocalTime{2024, 3, 5, 14, 30, 0}; }, {}},
        run(kit, printer, std::move(db), folder) {
    run.print_date = "05Mar24";
    run.print_time = " 2:30PM";
  }

  // The links of the database as the layout reads them.
  FamilyLinks links() const {
    std::vector<RecordLinks> records;
    for (long n = 1; n <= run.db.record_count(); ++n) {
      const common::IndividualRecord r = run.db.read_record(n);
      records.push_back({r.father, r.spouse, r.main_record, r.other_marriage, r.next_sibling, r.first_child,
                         r.collapse_link, false});
    }
    return FamilyLinks(std::move(records));
  }

  // Lays out the chart from `start` and writes its line file into the working folder.
  void lay_out(const LayoutOptions& options, int start) {
    const FamilyLinks family = links();
    run.chart = generate_chart(family, start, options);
    run.chart_type = options.chart_type;
    std::ofstream out(run.working_folder / "krwlines.txt", std::ios::binary | std::ios::trunc);
    draw_lines(run.chart, family, options.chart_type).write_rows([&out](std::string_view row) {
      out.write(row.data(), static_cast<std::streamsize>(row.size()));
      return static_cast<bool>(out);
    });
  }

  // Prints the chart into `output`, replacing what it held. False when the printer could not open it or
  // the job asked for a key (a window about a line file or settings).
  bool print_to(const std::filesystem::path& output) {
    std::filesystem::remove(output);
    printer.channel = platform::open_output_channel(output).channel;
    if (!printer.channel) return false;
    try {
      print_wall_chart(run);
    } catch (const platform::MemoryConsole::OutOfKeys&) {
      return false;
    }
    printer.channel.reset();
    return true;
  }

  platform::Screen screen;
  platform::MemoryConsole console;
  ui::ScreenKit kit{screen, console, ui::kColourSet};
  print::Printer printer;
  browse::RunState run;
};

}  // namespace krw::wallchart::testing
