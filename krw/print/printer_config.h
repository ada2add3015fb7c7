#pragma once

#include "krw/print/printer.h"

namespace krw::print {

// The printer configuration screen of the print menu: device, control strings, printer kind, paper, the
// character translation table, and saving the settings. Returns on ESC.
void configure(Printer& p);

}  // namespace krw::print
