#pragma once

#include "krw/line_output.h"

namespace krw {

// The printer configuration screen of the print menu: device, control strings, printer kind, paper, the
// character translation table, and saving the settings. Returns on ESC.
void configure(Printer& p);

}  // namespace krw
