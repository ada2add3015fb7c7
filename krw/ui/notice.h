#pragma once

#include <string_view>

#include "krw/ui/screen_kit.h"

namespace krw::ui {

// A message in a window over whatever is on the screen, read until a key is pressed; the screen is then
// as it was. A line end in the text starts a new line; long lines are broken at blanks.
void show_notice(ScreenKit& kit, std::string_view text);

}  // namespace krw::ui
