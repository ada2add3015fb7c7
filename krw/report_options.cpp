#include "krw/report_options.h"

#include "krw/record_text.h"

namespace krw {

void number_field(ScreenKit& kit, int row, int& value) {
  const std::string at = "@" + two_digits(row) + "26";
  kit.show_prompt(at + "   " + at);
  const int typed = kit.read_number(value);
  if (typed > 32767) {
    kit.error_beep();
  } else {
    value = typed;
  }
  kit.set_colour(kit.colours().dialog_fg, kit.colours().dialog_bg);
  kit.write_at(row, 26, right_aligned(value, 3));
}

void send_alignment_lines(Printer& p, int left_margin, int binding, int width, bool double_sided) {
  const std::string stars = std::string(width > 0 ? static_cast<std::size_t>(width) : 0, '*');
  if (double_sided) {
    send_line(p, "Left hand page", true);
    send_line(p, spaces(left_margin) + stars, true);
    send_line(p, "Right hand page", true);
  }
  send_line(p, spaces(left_margin + binding) + stars, true);
}

}  // namespace krw
