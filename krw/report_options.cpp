/*
 * Shared helpers of the options screens: the framed and titled window, a 3-column number field
 * limited to 16 bits, and the asterisk lines that show where text lands on the paper.
 */
#include "krw/report_options.h"

#include "krw/record_text.h"

namespace krw {

void open_options_window(ScreenKit& kit, int top, std::string_view title) {
  const ColourSet& c = kit.colours();
  kit.open_window(top, 1, 25, 80, Frame::single, c.dialog_fg, c.dialog_bg, false);
  kit.show_prompt("@" + two_digits(top) + "02" + box::tee_left + std::string(title) + box::tee_right);
}

void number_field(ScreenKit& kit, int row, int& value) {
  const std::string at = "@" + two_digits(row) + "26";
  // Blanks three columns and moves the cursor back to their start through the prompt markup before
  // reading.
  kit.show_prompt(at + "   " + at);
  const int typed = kit.read_number(value);
  // For example, typing 40000 beeps, and the old value is kept and shown again.
  if (typed > 32767) {
    kit.error_beep();
  } else {
    value = typed;
  }
  set_dialog_colours(kit);
  kit.write_at(row, 26, right_aligned(value, 3));
}

void send_alignment_lines(Printer& p, int left_margin, int binding, int width, bool double_sided) {
  // A zero or negative width gives lines with no stars.
  const std::string stars = std::string(width > 0 ? static_cast<std::size_t>(width) : 0, '*');
  if (double_sided) {
    send_line(p, "Left hand page", true);
    send_line(p, spaces(left_margin) + stars, true);
    send_line(p, "Right hand page", true);
  }
  send_line(p, spaces(left_margin + binding) + stars, true);
}

}  // namespace krw
