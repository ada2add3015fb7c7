#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "krw/ui/screen_kit.h"

// The options screens of the reports: a window of settings, each changed by its key, and the keys that
// print or open further screens. A screen is written as a table of its fields, texts and actions.
namespace krw::ui {

// The window of an options screen: from row `top` to row `bottom` (the prompt line unless said), the whole
// width, with its title in the frame ("┤title├" from column 2).
void open_options_window(ScreenKit& kit, int top, std::string_view title, int bottom = 25);

void set_dialog_colours(ScreenKit& kit);

// "Yes" or " No" for a flag of the settings.
const char* yes_no(int flag);

// The number field at `col` of `row`: blanked, then read with the value as default (ESC keeps it, and so
// does a number that does not fit 16 bits, with the error beep), and the value in force shown over the
// whole field (number_field_text).
void number_field(ScreenKit& kit, int row, int col, int& value);

// A number the person types. A value that `check` refuses gets the error beep and the old value stays.
struct NumberOption {
  int* value;
  std::function<bool(int)> check = {};
};
// A flag shown as "Yes" or " No"; its key switches it. Yes is stored as -1, as the settings file has it.
struct YesNoOption {
  int* flag;
};
// Printer control codes, shown as their list of decimal codes: by default on the row below the label, from
// column `col`, 75 wide; `row` and `width` place the list elsewhere (0 keeps the default).
struct CodeListOption {
  std::string* codes;
  int col = 3;
  int row = 0;
  int width = 0;
};
// One of a few values, shown as its text; its key moves on to the next, and from the last to the first.
// A next value that `check` refuses gets the error beep and the old value stays.
struct ChoiceOption {
  int* index;
  std::vector<std::string> texts;
  std::function<bool(int)> check = {};
};

struct OptionField {
  char key = 0;
  int row = 0;
  // The label in show_prompt's markup, "/L/eft margin:", from column 3.
  std::string label;
  std::variant<NumberOption, YesNoOption, CodeListOption, ChoiceOption> value;
  // A field that does not apply to the printer is not shown; whether its key works is said apart.
  bool shown = true;
  bool editable = true;
  // Told when the key has been dealt with (the value may be the old one).
  std::function<void()> changed = {};
  // Where the label stands when not at column 3 (0), and where the value stands when not at the table's
  // column (0): a screen whose labels differ in length puts each value right after its label.
  int label_col = 0;
  int value_col = 0;
};

// A key that does something else than change a field: a print job, another screen.
struct OptionAction {
  // After an action the screen stays as it is, opens again (the action closed it, to show its work), or
  // closes.
  enum class Then { stay, reopen, leave };
  char key = 0;
  std::function<Then()> run;
  // An action that is not offered gets the error beep.
  bool offered = true;
};

// A text made from the values, written before every key: `text()` at `col` of `row`.
struct OptionNote {
  int row = 0;
  int col = 0;
  std::function<std::string()> text;
};

// A window of its own for a screen that does not take the usual one from its top row to the prompt line.
struct OptionsWindow {
  int top = 0, left = 0, bottom = 0, right = 0;
  Frame frame = Frame::single;
};

struct OptionsTable {
  int top = 0;
  // Written in the frame; a screen with a window of its own writes its title among its texts instead.
  std::string title;
  // The window reaches down to the prompt line unless a screen leaves rows free under it.
  int bottom = 25;
  // Where number, Yes/No and choice values stand.
  int value_col = 26;
  std::vector<OptionField> fields;
  // Further texts in show_prompt's markup, each placed by its "@rrcc".
  std::vector<std::string> texts;
  std::vector<OptionNote> notes;
  std::vector<OptionAction> actions;
  // Told after the screen has been drawn, each time it opens.
  std::function<void()> opened = {};
  // Told after every key, before it is dealt with (ESC included).
  std::function<void()> key_pressed = {};
  // The window, when not the usual one from `top` (`top` and `title` then go unused).
  std::optional<OptionsWindow> window = {};
};

// How the person left the screen: with ESC, or through an action that closes it.
enum class OptionsEnd { escape, action };

// Opens the screen and deals with keys until the person leaves it; the window is closed then. Keys that
// name no field or action get the error beep.
OptionsEnd run_options_screen(ScreenKit& kit, const OptionsTable& table);

}  // namespace krw::ui
