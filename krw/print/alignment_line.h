#pragma once

#include "krw/print/printer.h"

namespace krw::print {

// The lines that show how the paper sits: with double-sided printing a line of `width` asterisks after
// the left margin for left-hand pages; always one after the left margin and the binding spaces.
void send_alignment_lines(Printer& p, int left_margin, int binding, int width, bool double_sided);

}  // namespace krw::print
