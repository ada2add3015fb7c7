#pragma once

#include "krw/family_page.h"
#include "krw/line_output.h"

namespace krw {

// The print menu of the command loop, repeated until ESC, or until a report was cancelled or asked for
// the menu to close. `current_page` is the browser's page.
void print_menu(Browser& b, Printer& p, long current_page);

}  // namespace krw
