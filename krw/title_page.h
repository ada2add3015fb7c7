#pragma once

#include <string_view>

#include "krw/line_output.h"

namespace krw {

// The cover sheet printed before a set of three-generation charts.
void print_title_page(Printer& p, std::string_view database_name);

}  // namespace krw
