#include "krw/export/export_command.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "common/number_text.h"
#include "krw/export/gedcom_file.h"
#include "krw/export/options_window.h"
#include "krw/ui/device_error.h"
#include "krw/ui/notice.h"
#include "krw/ui/options_screen.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/output_channel.h"

namespace krw::gedcom_export {
namespace {

// The counters of the prompt line: the record or family being written, over a placeholder, and the total.
class ProgressLine {
 public:
  explicit ProgressLine(ui::ScreenKit& kit) : kit_(kit) {}

  void show(Stage stage, long done, long total) {
    if (stage != stage_) {
      stage_ = stage;
      const std::string text = stage == Stage::individuals ? " Processing individual record  xxxxx  of  "
                                                           : " Processing marriage record  xxxxx  of  ";
      kit_.show_prompt(text + common::right_aligned(total, 5));
      counter_col_ = static_cast<int>(text.find("xxxxx")) + 1;
    }
    ui::set_dialog_colours(kit_);
    kit_.write_at(25, counter_col_, common::right_aligned(done, 5));
  }

 private:
  ui::ScreenKit& kit_;
  std::optional<Stage> stage_;
  int counter_col_ = 0;
};

bool chart_in_memory(const wallchart::ChartModel& chart) {
  return std::any_of(chart.chart_row.begin(), chart.chart_row.end(), [](int row) { return row != 0; });
}

// The window of a failed export says what the system answered, in the codes and texts of the printer's
// device errors, and whether an earlier file is still there to be used.
void report_failure(browse::RunState& s, const FileResult& result) {
  const int code = platform::device_error_code(result.error_number);
  std::string text = "The GEDCOM file " + gedcom_file_name() + " was not written:\nError " +
                     std::to_string(code) + ": " + std::string(ui::device_error_text(code));
  // A code outside the table says nothing by itself; the system's own words do.
  if (ui::device_error_text(code) == "Unexpected error") {
    text += " (" + std::string(std::strerror(result.error_number)) + ")";
  }
  if (platform::find_file(s.working_folder, gedcom_file_name())) {
    text += "\n\nThe " + gedcom_file_name() + " written before is as it was.";
  }
  ui::show_notice(s.kit, text);
}

}  // namespace

void export_gedcom(browse::RunState& s) {
  s.printer.cancel = false;
  const std::optional<ExportOptions> options = ask_export_options(s.kit, chart_in_memory(s.chart));
  if (!options) {
    s.printer.cancel = true;
    return;
  }
  ProgressLine progress(s.kit);
  const ExportHooks hooks{
      [&progress](Stage stage, long done, long total) { progress.show(stage, done, total); },
      [&s] {
        if (const auto key = s.kit.poll_key(); key && platform::is_escape(*key)) s.printer.cancel = true;
        return s.printer.cancel;
      },
  };
  const wallchart::ChartModel& chart = s.chart;
  const ExportSource source{s.db,
                            s.tables,
                            [&chart](long record) { return chart.on_chart(static_cast<int>(record)); },
                            {},
                            s.printer.clock()};
  const FileResult result = write_gedcom_file(s.working_folder, source, *options, hooks);
  if (result.status == FileStatus::failed) report_failure(s, result);
}

}  // namespace krw::gedcom_export
