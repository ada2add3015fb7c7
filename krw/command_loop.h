#pragma once

#include "krw/family_page.h"
#include "krw/line_output.h"

namespace krw {

// The browser's loop: one menu on the prompt line, one key, one action, until "Q". Starts on
// `current_page`, which must be drawn already. Printing and the tree file go through `printer`.
void command_loop(Browser& b, Printer& printer, long current_page);

}  // namespace krw
