#include "krw/wallchart/collision_report.h"

#include <string>

#include "common/number_text.h"
#include "krw/wallchart/layout/collisions.h"
#include "platform/keys.h"

namespace krw::wallchart {
namespace {

// Clears the prompt line from column 45 on and writes `text` there.
void show_at_45(ui::ScreenKit& kit, const std::string& text) {
  kit.show_prompt("@2545" + std::string(35, ' ') + "@2545" + text);
}

// The check goes through the records in turn and shows the one it has reached; a chart of one record has
// none to compare.
void show_checking(ui::ScreenKit& kit, int record) {
  show_at_45(kit, "Checking collisions on person ");
  if (record >= 1) kit.write_at(25, 75, common::right_aligned(record, 5));
}

}  // namespace

long report_collisions(ui::ScreenKit& kit, const ChartModel& chart) {
  Collisions collisions(chart);
  long named = 0;
  while (const auto pair = collisions.next()) {
    show_at_45(kit, "Collision between " + common::right_aligned(pair->first, 5) + " and " +
                        common::right_aligned(pair->second, 5));
    ++named;
    kit.error_beep();
    const bool stop = platform::is_escape(kit.wait_key());
    show_checking(kit, pair->first);
    if (stop) return named;
  }
  show_checking(kit, chart.record_count() - 1);
  return named;
}

}  // namespace krw::wallchart
