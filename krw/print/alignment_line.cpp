/*
 * Prints rows of asterisks after the margin spaces so the person can see where the paper sits.
 */
#include "krw/print/alignment_line.h"

#include <string>

#include "common/blanks.h"
#include "krw/print/line_output.h"

namespace krw::print {

void send_alignment_lines(Printer& p, int left_margin, int binding, int width, bool double_sided) {
  // A width of zero or less gives no stars, so only the margin spaces are sent.
  const std::string stars = std::string(width > 0 ? static_cast<std::size_t>(width) : 0, '*');
  if (double_sided) {
    send_line(p, "Left hand page", true);
    send_line(p, common::spaces(left_margin) + stars, true);
    send_line(p, "Right hand page", true);
  }
  send_line(p, common::spaces(left_margin + binding) + stars, true);
}

}  // namespace krw::print
