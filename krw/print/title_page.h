#pragma once

#include <string_view>

#include "krw/print/printer.h"

namespace krw::print {

// The cover sheet printed before a set of three-generation charts.
void print_title_page(Printer& p, std::string_view database_name);

}  // namespace krw::print
