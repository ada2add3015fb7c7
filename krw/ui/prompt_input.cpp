/*
 * Implements the key, prompt and input parts of ScreenKit, with the helpers that build its markup.
 * show_prompt reads a small markup: a single '/' toggles the highlight colour, "//" writes a
 * slash, and "@rrcc" moves the cursor. A text that does not start with "@" is written on a freshly
 * blanked last row. read_number and edit_text echo keys at the cursor, handle backspace, and end
 * on Enter or ESC; ESC gives back the starting value.
 */
#include <algorithm>

#include "common/number_text.h"
#include "common/text_case.h"
#include "krw/ui/screen_kit.h"
#include "platform/keys.h"

namespace krw::ui {
namespace {

// "@rrcc" places the cursor: four digits must follow the "@".
bool places_cursor(std::string_view text, std::size_t at) {
  // Signs are refused, so "@-105" is written as plain text instead of moving the cursor.
  return common::leading_number(text.substr(at, 4), "", common::Sign::not_allowed).digits == 4;
}

int number_at(std::string_view text, std::size_t at, std::size_t length) {
  return static_cast<int>(common::leading_number(text.substr(at, length)).value);
}

}  // namespace

std::string ScreenKit::wait_key() { return console_.wait_key(screen_); }

std::string ScreenKit::wait_key_upper() {
  std::string key = wait_key();
  if (key.size() == 1) key[0] = common::to_upper_ascii(key[0]);
  return key;
}

void ScreenKit::show_prompt(std::string_view text) {
  set_colour(colours_.dialog_fg, colours_.dialog_bg);
  bool highlighted = false;
  // An empty text just clears the prompt line and leaves the cursor at its start.
  if (text.empty() || text[0] != '@') {
    write_at(platform::kRows, 1, std::string(platform::kCols, ' '));
    locate(platform::kRows, 1);
  }
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      write("/");
      i += 2;
    } else if (c == '/') {
      highlighted = !highlighted;
      set_colour(highlighted ? colours_.highlight_fg : colours_.dialog_fg, colours_.dialog_bg);
      ++i;
    } else if (c == '@' && places_cursor(text, i + 1)) {
      // Two digits give the row and two the column: "@2503" goes to row 25, column 3.
      locate(number_at(text, i + 1, 2), number_at(text, i + 3, 2));
      i += 5;
    } else {
      write(std::string_view(&text[i], 1));
      ++i;
    }
  }
}

int ScreenKit::read_number(int default_value) {
  show_cursor(true);
  std::string typed;
  auto back_one = [&] {
    locate(screen_.cursor_row(), screen_.cursor_col() - 1);
    write(" ");
    locate(screen_.cursor_row(), screen_.cursor_col() - 1);
  };
  std::string key;
  for (;;) {
    key = wait_key();
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
      write(key);
      typed += key;
      // A sixth digit is echoed and then taken back at once, so at most five digits are kept.
      if (typed.size() == 6) {
        back_one();
        typed.pop_back();
      }
    } else if (key.size() == 1 && key[0] == platform::key::backspace) {
      if (!typed.empty()) {
        typed.pop_back();
        back_one();
      }
    } else if (key.size() == 1 && (key[0] == platform::key::enter || key[0] == platform::key::escape)) {
      break;
    } else {
      error_beep();
    }
  }
  show_cursor(false);
  // key cannot be empty here, because the loop ends only on a one-character key.
  if (key[0] == platform::key::escape) return default_value;
  return static_cast<int>(common::leading_number(typed).value);
}

std::string ScreenKit::edit_text(std::string text, std::size_t max_length) {
  show_cursor(true);
  const std::string given = text;
  std::string key;
  for (;;) {
    key = wait_key();
    const bool single = key.size() == 1;
    // Only printable ASCII from blank to tilde is taken; a key past max_length gets the beep and
    // is not written.
    if (single && key[0] >= ' ' && key[0] <= '~') {
      if (text.size() < max_length) {
        text += key;
        write(key);
      } else {
        error_beep();
      }
    } else if (single && key[0] == platform::key::backspace && !text.empty()) {
      text.pop_back();
      locate(screen_.cursor_row(), screen_.cursor_col() - 1);
      write(" ");
      locate(screen_.cursor_row(), screen_.cursor_col() - 1);
    } else if (single && (key[0] == platform::key::enter || key[0] == platform::key::escape)) {
      break;
    } else {
      error_beep();
    }
  }
  show_cursor(false);
  return key[0] == platform::key::escape ? given : text;
}

std::string number_field_text(long value) {
  std::string text = common::right_aligned(value, 3);
  // A value wider than five characters is left at its own width.
  if (text.size() < kNumberFieldWidth) text.resize(kNumberFieldWidth, ' ');
  return text;
}

std::string cursor_at(int row, int col) { return "@" + common::two_digits(row) + common::two_digits(col); }

std::string center_text(std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(std::max(width, 0));
  // A width of zero or less gives an empty result.
  if (text.size() >= w) return std::string(text.substr(0, w));
  const std::size_t left = (w - text.size()) / 2;
  // "abc" in 8 columns gives 2 blanks on the left and 3 on the right.
  return std::string(left, ' ') + std::string(text) + std::string(w - text.size() - left, ' ');
}

}  // namespace krw::ui
