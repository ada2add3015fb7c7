#pragma once

#include <string>
#include <string_view>

#include "krw/line_output.h"
#include "krw/screen_kit.h"

// What the options screens of the reports and the printer configuration have in common.
namespace krw {

// The window of an options screen: from row `top` to the prompt line, the whole width, with its title in
// the frame ("┤title├" from column 2).
void open_options_window(ScreenKit& kit, int top, std::string_view title);

inline void set_dialog_colours(ScreenKit& kit) {
  kit.set_colour(kit.colours().dialog_fg, kit.colours().dialog_bg);
}

// "Yes" or " No" for a flag of the settings.
inline const char* yes_no(int flag) { return flag != 0 ? "Yes" : " No"; }

// The number field at column 26 of `row`: blanked, then read with the value as default (ESC keeps it, and
// so does a number that does not fit 16 bits, with the error beep), and shown right-aligned in 3 columns.
void number_field(ScreenKit& kit, int row, int& value);

// The lines that show how the paper sits: with double-sided printing a line of `width` asterisks after
// the left margin for left-hand pages; always one after the left margin and the binding spaces.
void send_alignment_lines(Printer& p, int left_margin, int binding, int width, bool double_sided);

}  // namespace krw
