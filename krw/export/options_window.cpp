/*
 * Builds the Gedcom options window as a table of two choice fields and one action, runs it through
 * the shared options screen, and turns the chosen positions into ExportOptions. The choice fields
 * write straight into the local ints name_case and contents, so their values when the screen ends
 * are what gets cast to the two enums.
 */
#include "krw/export/options_window.h"

#include <string>
#include <vector>

#include "krw/ui/options_screen.h"

namespace krw::gedcom_export {
namespace {

// Copies any range of strings, such as the option text arrays, into the vector a choice field
// takes.
std::vector<std::string> texts_of(const auto& texts) { return {texts.begin(), texts.end()}; }

}  // namespace

std::optional<ExportOptions> ask_export_options(ui::ScreenKit& kit, bool chart_in_memory) {
  int name_case = 0;
  int contents = 0;
  using Then = ui::OptionAction::Then;
  const ui::OptionsTable table{
      .top = 18,
      .title = "Gedcom Options",
      .fields =
          {
              {.key = 'L',
               .row = 20,
               .label = "/L/ast name case: ",
               .value = ui::ChoiceOption{&name_case, texts_of(kLastNameCaseTexts)},
               .value_col = 19},
              // Without a wall chart in memory there are no people of the last chart to write.
              {.key = 'C',
               .row = 21,
               .label = "/C/ontents: ",
               .value =
                   ui::ChoiceOption{&contents, texts_of(kContentsTexts),
                                    [chart_in_memory](int next) { return next == 0 || chart_in_memory; }},
               .value_col = 13},
          },
      .texts = {"@2203/M/ake gedcom file@2403/[ESC]/ Cancel"},
      .actions = {{'M', [] { return Then::leave; }}},
  };
  // ESC is the only end that gives no options; leaving through M returns the two picks as they
  // stand.
  if (ui::run_options_screen(kit, table) == ui::OptionsEnd::escape) return std::nullopt;
  return ExportOptions{static_cast<LastNameCase>(name_case), static_cast<Contents>(contents)};
}

}  // namespace krw::gedcom_export
