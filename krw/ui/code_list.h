#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "krw/ui/screen_kit.h"

// Printer control codes as the screens show them and take them: the decimal value of each byte, separated
// by commas ("27,64" for ESC "@").
namespace krw::ui {

std::string codes_to_list(std::string_view codes);
// Each part between commas is one byte: the number it starts with (after blanks), 0 when it starts with
// no digit or is empty; a comma at the very end adds nothing. Nothing when a part is above 255.
std::optional<std::string> list_to_codes(std::string_view list);

// The field: `width` blanks in the dialog colours, then as much of the list as fits.
void show_code_list(ScreenKit& kit, int row, int col, int width, std::string_view codes);
// Edits the field at its end. A list that gives no codes (a part above 255), or that holds a double
// quote (34), which the settings file cannot keep, is refused with the error beep and the codes stay.
void edit_code_list(ScreenKit& kit, int row, int col, int width, std::string& codes);

}  // namespace krw::ui
