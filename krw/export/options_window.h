#pragma once

#include <optional>

#include "krw/export/export_options.h"
#include "krw/ui/screen_kit.h"

namespace krw::gedcom_export {

// The Gedcom options window over the bottom of the family page: "L" steps through the last name cases,
// "C" switches the contents, "M" closes the window to make the file. Both options start at their first
// value. Last Wall Chart can be chosen only when `chart_in_memory`; otherwise "C" beeps. Nothing when
// the person leaves with ESC.
std::optional<ExportOptions> ask_export_options(ui::ScreenKit& kit, bool chart_in_memory);

}  // namespace krw::gedcom_export
