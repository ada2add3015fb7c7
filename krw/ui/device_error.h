#pragma once

#include <string_view>

#include "krw/ui/screen_kit.h"

namespace krw::ui {

// The short text of a device error code; "Unexpected error" for a code outside the table.
std::string_view device_error_text(int code);

// The window of a failed write to the printer: the code, its text, and the choice. True when the person
// wants the write tried again, false when the job is to be given up (ESC).
bool error_window(ScreenKit& kit, int code);

}  // namespace krw::ui
