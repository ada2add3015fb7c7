/*
 * Builds the wall chart layout options as a table of fields, texts and key actions and runs it
 * through the shared options screen. Choice fields edit copies held here, and their change
 * callbacks write them back to the printer settings and the run. An action that leaves records its
 * LayoutChoice in choice_, which run returns.
 */
#include "krw/wallchart/layout_options_screen.h"

#include <string>

#include "common/blanks.h"
#include "krw/ui/options_screen.h"
#include "krw/wallchart/chart_file_store.h"
#include "krw/wallchart/write_problem.h"

namespace krw::wallchart {
namespace {

using Then = ui::OptionAction::Then;

constexpr int kLabelCol = 21;
constexpr int kValueCol = 56;
constexpr int kChartTypeCol = 48;
constexpr std::size_t kMaxFileName = 38;

// A run of n copies of one fill byte, set between a label and its value so the values line up in
// their column.
std::string leader_dots(std::size_t n) { return std::string(n, '\xF9'); }

// Scans records 1..record_count and stops at the first one on the chart; a chart with no records
// gives false.
bool anyone_on_chart(const ChartModel& chart) {
  for (int n = 1; n <= chart.record_count(); ++n) {
    if (chart.on_chart(n)) return true;
  }
  return false;
}

class LayoutScreen {
 public:
  // A wall_spacing of 2 shows as Yes (1) and any other value as No (0); the chart type is held as
  // its enum's integer, which indexes the three names below.
  explicit LayoutScreen(browse::RunState& s)
      : s_(s),
        settings_(s.printer.settings),
        spacing_(settings_.wall_spacing == 2 ? 1 : 0),
        chart_type_(static_cast<int>(s.chart_type)) {}

  // Returns end unless an action below set another choice through leave before the screen closed.
  LayoutChoice run() {
    ui::run_options_screen(s_.kit, table());
    return choice_;
  }

 private:
  // Spacing writes back its choice + 1, so No stores 1 and Yes 2; horizontal optimization and
  // collapses edit the printer settings in place.
  ui::OptionsTable table() {
    return {
        .fields =
            {
                {.key = 'S',
                 .row = 13,
                 .label = "horizontal /S/pacing: " + leader_dots(14) + " ",
                 .value = ui::ChoiceOption{&spacing_, {" No", "Yes"}},
                 .changed = [this] { settings_.wall_spacing = spacing_ + 1; },
                 .label_col = kLabelCol,
                 .value_col = kValueCol},
                {.key = 'H',
                 .row = 14,
                 .label = "/H/orizontal optimization: " + leader_dots(9) + " ",
                 .value = ui::NumberOption{&settings_.wall_optimization},
                 .label_col = kLabelCol,
                 .value_col = kValueCol},
                {.key = 'C',
                 .row = 15,
                 .label = "/C/hart type: " + leader_dots(14),
                 .value = ui::ChoiceOption{&chart_type_, {" All People", "Descendants", "  Ancestors"}},
                 .changed = [this] { s_.chart_type = static_cast<ChartType>(chart_type_); },
                 .label_col = kLabelCol,
                 .value_col = kChartTypeCol},
                {.key = 'I',
                 .row = 16,
                 .label = "/I/nclude pedigree collapses: " + leader_dots(6) + " ",
                 .value = ui::YesNoOption{&settings_.wall_collapses},
                 .label_col = kLabelCol,
                 .value_col = kValueCol},
            },
        .texts =
            {
                "@1128Wall Chart Layout Options",
                "@1821/G/enerate wall chart",
                "@1921/R/eturn to last wall chart",
                "@2021/L/oad wall chart data from file",
                "@2121/[ESC]/ Cancel",
            },
        .actions =
            {
                {'G', [this] { return leave(LayoutChoice::generate); }},
                {'R',
                 [this] {
                   return anyone_on_chart(s_.chart) ? leave(LayoutChoice::chart_ready) : Then::stay;
                 }},
                {'L', [this] { return load(); }},
            },
        .window = ui::OptionsWindow{10, 19, 22, 60, ui::Frame::double_line},
    };
  }

  Then leave(LayoutChoice choice) {
    choice_ = choice;
    return Then::leave;
  }

  void tell(const std::string& message) {
    s_.kit.show_prompt(message);
    s_.kit.wait_key();
  }

  Then load() {
    ui::ScreenKit& kit = s_.kit;
    kit.show_prompt(" Load Chart:  Enter filename to recall: ");
    // The name is typed in at most kMaxFileName characters and trimmed before it is looked up in
    // the working folder.
    const std::string name(common::trim(kit.edit_text("", kMaxFileName)));
    LoadResult result = load_chart_file(s_.working_folder, name, s_.chart);
    switch (result.outcome) {
      // A file that is not found ends the layout options with end instead of keeping the screen.
      case LoadResult::Outcome::not_found:
        tell(" File not found.  Press any key to continue ");
        return leave(LayoutChoice::end);
      case LoadResult::Outcome::unreadable:
        // The chart in memory stays; the person may name another file.
        tell(press_any_key("File cannot be read"));
        return Then::stay;
      case LoadResult::Outcome::loaded: break;
    }
    // A short file still loads: the warning waits for a key, and then its chart replaces the one
    // in memory.
    if (result.loaded.short_file) tell(" WARNING: Chart file does not appear to match with this database");
    s_.chart = std::move(result.loaded.chart);
    // A loaded chart with no one on it still replaces the old one but keeps the screen, as R does.
    return anyone_on_chart(s_.chart) ? leave(LayoutChoice::chart_ready) : Then::stay;
  }

  browse::RunState& s_;
  print::PrinterSettings& settings_;
  int spacing_;
  int chart_type_;
  LayoutChoice choice_ = LayoutChoice::end;
};

}  // namespace

LayoutChoice layout_options(browse::RunState& s) { return LayoutScreen(s).run(); }

}  // namespace krw::wallchart
