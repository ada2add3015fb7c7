/*
 * Runs a settings window described by an OptionsTable. OptionsScreen draws the window, its fields
 * and texts, then loops on upper-cased keys. A field's key goes to its editor and an action's key
 * to its run function; ESC or a leave action closes the window and returns. Fields hold pointers
 * to the values, so edits land in the caller's settings at once. The free functions give the
 * titled frame, the dialog colours, the Yes/No text and the five-column number field.
 */
#include "krw/ui/options_screen.h"

#include <algorithm>

#include "common/number_text.h"
#include "krw/ui/code_list.h"
#include "platform/keys.h"

namespace krw::ui {
namespace {

constexpr int kLabelCol = 3;
constexpr int kCodeListWidth = 75;

std::size_t widest(const std::vector<std::string>& texts) {
  std::size_t width = 0;
  for (const std::string& t : texts) width = std::max(width, t.size());
  return width;
}

std::string choice_text(const ChoiceOption& c) {
  // An index outside the texts shows as blanks as wide as the widest text.
  const auto at = static_cast<std::size_t>(*c.index);
  std::string text = at < c.texts.size() ? c.texts[at] : std::string();
  // Padding to the widest text blanks what a longer previous text left behind.
  text.resize(widest(c.texts), ' ');
  return text;
}

class OptionsScreen {
 public:
  OptionsScreen(ScreenKit& kit, const OptionsTable& table) : kit_(kit), table_(table) {}

  OptionsEnd run() {
    open();
    for (;;) {
      write_notes();
      const std::string key = kit_.wait_key_upper();
      if (table_.key_pressed) table_.key_pressed();
      if (platform::is_escape(key)) {
        kit_.close_window();
        return OptionsEnd::escape;
      }
      // A special key of more than one character becomes '\0', which field_of and action_of never
      // match, so it gets the beep.
      const char k = key.size() == 1 ? key[0] : '\0';
      // Fields are searched before actions, so a key used by both goes to the field.
      if (const OptionField* field = field_of(k)) {
        if (field->editable) {
          edit(*field);
        } else {
          kit_.error_beep();
        }
        continue;
      }
      const OptionAction* action = action_of(k);
      if (action == nullptr || !action->offered) {
        kit_.error_beep();
        continue;
      }
      switch (action->run()) {
        case OptionAction::Then::stay: break;
        // reopen opens the window again and draws every field with the values of the moment.
        case OptionAction::Then::reopen: open(); break;
        case OptionAction::Then::leave: kit_.close_window(); return OptionsEnd::action;
      }
    }
  }

 private:
  const OptionField* field_of(char key) const {
    for (const OptionField& f : table_.fields) {
      if (key != '\0' && f.key == key) return &f;
    }
    return nullptr;
  }

  const OptionAction* action_of(char key) const {
    for (const OptionAction& a : table_.actions) {
      if (key != '\0' && a.key == key) return &a;
    }
    return nullptr;
  }

  void open() {
    // A table with its own window gets no title in the frame and no shadow.
    if (const auto& w = table_.window) {
      const ColourSet& c = kit_.colours();
      kit_.open_window(w->top, w->left, w->bottom, w->right, w->frame, c.dialog_fg, c.dialog_bg, false);
    } else {
      open_options_window(kit_, table_.top, table_.title, table_.bottom);
    }
    for (const OptionField& f : table_.fields) {
      if (!f.shown) continue;
      // The leading "@rrcc" places the label and also keeps show_prompt from blanking the prompt
      // line.
      kit_.show_prompt(cursor_at(f.row, f.label_col != 0 ? f.label_col : kLabelCol) + f.label);
      show_value(f);
    }
    for (const std::string& text : table_.texts) kit_.show_prompt(text);
    if (table_.opened) table_.opened();
  }

  // Notes are written again before each key, so a note built from field values follows every edit.
  void write_notes() {
    for (const OptionNote& note : table_.notes) {
      set_dialog_colours(kit_);
      kit_.write_at(note.row, note.col, note.text());
    }
  }

  void show_value(const OptionField& f) {
    if (const auto* codes = std::get_if<CodeListOption>(&f.value)) {
      const CodeListPlace at = place_of(f, *codes);
      show_code_list(kit_, at.row, at.col, at.width, *codes->codes);
      return;
    }
    set_dialog_colours(kit_);
    kit_.write_at(f.row, value_col(f), value_text(f));
  }

  struct CodeListPlace {
    int row, col, width;
  };
  static CodeListPlace place_of(const OptionField& f, const CodeListOption& codes) {
    // By default the list goes on the row under the label, 75 wide; a field on row 8 lists its
    // codes on row 9.
    return {codes.row != 0 ? codes.row : f.row + 1, codes.col,
            codes.width != 0 ? codes.width : kCodeListWidth};
  }

  int value_col(const OptionField& f) const { return f.value_col != 0 ? f.value_col : table_.value_col; }

  static std::string value_text(const OptionField& f) {
    if (const auto* number = std::get_if<NumberOption>(&f.value))
      return common::right_aligned(*number->value, 3);
    if (const auto* flag = std::get_if<YesNoOption>(&f.value)) return yes_no(*flag->flag);
    if (const auto* choice = std::get_if<ChoiceOption>(&f.value)) return choice_text(*choice);
    return {};
  }

  void edit(const OptionField& f) {
    if (const auto* number = std::get_if<NumberOption>(&f.value)) {
      edit_number(f.row, value_col(f), *number);
    } else if (const auto* flag = std::get_if<YesNoOption>(&f.value)) {
      *flag->flag = *flag->flag != 0 ? 0 : -1;
      show_value(f);
    } else if (const auto* codes = std::get_if<CodeListOption>(&f.value)) {
      const CodeListPlace at = place_of(f, *codes);
      edit_code_list(kit_, at.row, at.col, at.width, *codes->codes);
    } else if (const auto* choice = std::get_if<ChoiceOption>(&f.value)) {
      const int count = static_cast<int>(choice->texts.size());
      // From the last index, or with no texts, the next is 0; with 3 texts, index 2 goes to 0.
      const int next = count > 0 && *choice->index + 1 < count ? *choice->index + 1 : 0;
      // check sees the candidate before it is stored; a refusal leaves both the index and the
      // screen unchanged.
      if (choice->check && !choice->check(next)) {
        kit_.error_beep();
      } else {
        *choice->index = next;
        show_value(f);
      }
    }
    // changed runs after every key of the field, refused edits included.
    if (f.changed) f.changed();
  }

  void edit_number(int row, int col, const NumberOption& number) {
    int value = *number.value;
    number_field(kit_, row, col, value);
    // number_field has already shown the typed value, so a refused value is overwritten in place
    // with the old one.
    if (number.check && !number.check(value)) {
      kit_.error_beep();
      value = *number.value;
      kit_.write_at(row, col, number_field_text(value));
    }
    *number.value = value;
  }

  ScreenKit& kit_;
  const OptionsTable& table_;
};

}  // namespace

void open_options_window(ScreenKit& kit, int top, std::string_view title, int bottom) {
  const ColourSet& c = kit.colours();
  kit.open_window(top, 1, bottom, 80, Frame::single, c.dialog_fg, c.dialog_bg, false);
  kit.show_prompt(cursor_at(top, 2) + box::tee_left + std::string(title) + box::tee_right);
}

void set_dialog_colours(ScreenKit& kit) { kit.set_colour(kit.colours().dialog_fg, kit.colours().dialog_bg); }

// The blank before "No" keeps both texts three columns wide, so each fully covers the other.
const char* yes_no(int flag) { return flag != 0 ? "Yes" : " No"; }

void number_field(ScreenKit& kit, int row, int col, int& value) {
  const std::string at = cursor_at(row, col);
  // The second cursor markup brings the cursor back to the field's start after the five blanks.
  kit.show_prompt(at + std::string(kNumberFieldWidth, ' ') + at);
  const int typed = kit.read_number(value);
  // read_number keeps at most five digits, so it can return up to 99999.
  if (typed > 32767) {
    kit.error_beep();
  } else {
    value = typed;
  }
  set_dialog_colours(kit);
  kit.write_at(row, col, number_field_text(value));
}

OptionsEnd run_options_screen(ScreenKit& kit, const OptionsTable& table) {
  return OptionsScreen(kit, table).run();
}

}  // namespace krw::ui
