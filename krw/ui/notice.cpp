/*
 * Breaks a message into at most 12 lines of up to 66 characters and shows them centred in a
 * shadowed, double-framed window. The window's height follows the line count. The function then
 * waits for a key and closes the window, so the screen beneath is restored.
 */
#include "krw/ui/notice.h"

#include <string>
#include <vector>

namespace krw::ui {
namespace {

constexpr int kWidth = 66;
constexpr std::size_t kMaxLines = 12;

// Breaks one paragraph at blanks into lines of at most kWidth characters.
void break_paragraph(std::string_view text, std::vector<std::string>& lines) {
  // An empty paragraph, as from two line ends in a row, still takes a blank line.
  if (text.empty()) lines.emplace_back();
  while (!text.empty() && lines.size() < kMaxLines) {
    std::size_t take = text.size();
    if (take > kWidth) {
      const std::size_t blank = text.rfind(' ', kWidth);
      // With no blank within the first 66 characters, or only one at position 0, the line is cut
      // hard at 66. Otherwise it ends at the blank: a blank at 60 gives a 60-character line, and
      // the loop below drops the blank.
      take = (blank == std::string_view::npos || blank == 0) ? kWidth : blank;
    }
    lines.emplace_back(text.substr(0, take));
    text.remove_prefix(take);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
}

std::vector<std::string> broken_into_lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < kMaxLines) {
    const std::size_t end = text.find('\n');
    break_paragraph(text.substr(0, end), lines);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

}  // namespace

void show_notice(ScreenKit& kit, std::string_view text) {
  const std::vector<std::string> lines = broken_into_lines(text);
  const ColourSet& c = kit.colours();
  const int top = 6;
  // Rows are the top frame, the text, a free row, the key line and the bottom frame; 3 lines give
  // rows 6 to 12, with the key line on 11.
  const int bottom = top + static_cast<int>(lines.size()) + 3;
  kit.open_window(top, 5, bottom, 76, Frame::double_line, c.dialog_fg, c.dialog_bg, true);
  kit.set_colour(c.dialog_fg, c.dialog_bg);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    kit.write_at(top + 1 + static_cast<int>(i), 8, center_text(lines[i], kWidth));
  }
  kit.set_colour(c.highlight_fg, c.dialog_bg);
  kit.write_at(bottom - 1, 8, center_text("Press any key to continue", kWidth));
  kit.wait_key();
  kit.close_window();
}

}  // namespace krw::ui
