/*
 * Converts printer control codes between raw bytes and the comma-separated decimal list that the
 * screens show, and shows and edits that list in a fixed-width field. Editing turns the codes into
 * text, lets the person edit it and parses it back. The new codes are kept only when they parse
 * and `data::can_be_item` accepts them.
 */
#include "krw/ui/code_list.h"

#include "common/number_text.h"
#include "krw/data/item_file.h"

namespace krw::ui {

std::string codes_to_list(std::string_view codes) {
  std::string list;
  for (char c : codes) {
    if (!list.empty()) list += ',';
    // The cast to unsigned char shows bytes above 127 as 128 to 255 rather than as negative
    // numbers.
    list += std::to_string(static_cast<unsigned char>(c));
  }
  return list;
}

std::optional<std::string> list_to_codes(std::string_view list) {
  std::string codes;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view part = list.substr(0, comma);
    // After a trailing comma the rest is empty, so the loop ends without adding a byte.
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const long value = common::leading_number(part, " ", common::Sign::not_allowed).value;
    if (value > 255) return std::nullopt;
    codes += static_cast<char>(value);
  }
  return codes;
}

void show_code_list(ScreenKit& kit, int row, int col, int width, std::string_view codes) {
  const ColourSet& c = kit.colours();
  kit.set_colour(c.dialog_fg, c.dialog_bg);
  // Blanking the whole field first clears what is left of a longer list shown before.
  kit.write_at(row, col, std::string(static_cast<std::size_t>(width), ' '));
  // A list longer than the field (from a hand-made settings file) must not run over the window's frame.
  kit.write_at(row, col, codes_to_list(codes).substr(0, static_cast<std::size_t>(width)));
}

void edit_code_list(ScreenKit& kit, int row, int col, int width, std::string& codes) {
  show_code_list(kit, row, col, width, codes);
  const std::string edited = kit.edit_text(codes_to_list(codes), static_cast<std::size_t>(width));
  if (auto parsed = list_to_codes(edited); parsed && data::can_be_item(*parsed)) {
    codes = std::move(*parsed);
  } else {
    kit.error_beep();
  }
  // Showing the field again puts the new codes on the screen, or the old ones after a refusal.
  show_code_list(kit, row, col, width, codes);
}

}  // namespace krw::ui
