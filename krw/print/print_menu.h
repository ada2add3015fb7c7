#pragma once

#include <span>

#include "krw/print/printer.h"
#include "krw/ui/menu.h"

namespace krw::print {

// The print menu: the commands given (the reports of the program and the printer configuration) and ESC,
// repeated until ESC, or until a report was cancelled or asked for the menu to close.
void print_menu(Printer& p, std::span<const ui::Command> commands);

}  // namespace krw::print
