#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "krw/ui/colours.h"
#include "platform/console.h"
#include "platform/screen.h"

namespace krw::ui {

namespace box {
inline constexpr char top_left = '\xDA';
inline constexpr char horizontal = '\xC4';
inline constexpr char top_right = '\xBF';
inline constexpr char vertical = '\xB3';
inline constexpr char bottom_left = '\xC0';
inline constexpr char bottom_right = '\xD9';
inline constexpr char tee_down = '\xC2';
inline constexpr char tee_up = '\xC1';
inline constexpr char tee_left = '\xB4';   // the frame line goes on to the left
inline constexpr char tee_right = '\xC3';  // the frame line goes on to the right
}  // namespace box

enum class Frame { none = 0, single = 1, double_line = 2 };

// A pop-up window: its box, the rectangle saved under it (with its shadow), and where the cursor goes back
// to when it is again the top window.
struct Window {
  int top = 0, left = 0, bottom = 0, right = 0;
  Frame frame = Frame::none;
  int fg = 0, bg = 0;
  bool shadow = false;
  int save_top = 0, save_left = 0, save_bottom = 0, save_right = 0;
  int cursor_row = 0, cursor_col = 0;
  std::string saved;
};

inline constexpr int kMaxWindows = 9;

// The screen kit: the text screen's primitives, boxes and the window stack, prompt strings, keys and the
// two input fields. It writes only to the in-memory screen; the console shows it and reads the keys.
class ScreenKit {
 public:
  ScreenKit(platform::Screen& screen, platform::Console& console, const ColourSet& colours,
            bool bios_scroll_off = false);

  const ColourSet& colours() const { return colours_; }
  void set_colours(const ColourSet& colours) { colours_ = colours; }
  platform::Screen& screen() { return screen_; }
  const platform::Screen& screen() const { return screen_; }
  platform::Console& console() { return console_; }

  // Screen primitives.
  void locate(int row, int col);
  void set_colour(int fg, int bg);
  // Writes at the cursor in the current colours and moves the cursor on; never scrolls.
  void write(std::string_view text);
  void write_at(int row, int col, std::string_view text) {
    locate(row, col);
    write(text);
  }
  void clear_screen();
  std::uint8_t screen_char(int row, int col) const { return screen_.cell(row, col).ch; }
  std::uint8_t screen_attr(int row, int col) const { return screen_.cell(row, col).attr; }
  void show_cursor(bool on) { screen_.set_cursor_visible(on); }
  int fg() const { return fg_; }
  int bg() const { return bg_; }

  // Boxes and windows.
  void draw_box(int top, int left, int bottom, int right, Frame frame, int fg, int bg);
  void open_window(int top, int left, int bottom, int right, Frame frame, int fg, int bg, bool shadow);
  void close_window();
  void move_window(int direction, int distance);
  int window_count() const { return static_cast<int>(windows_.size()) - 1; }
  const Window& top_window() const { return windows_.back(); }
  std::optional<std::string> save_rect(int top, int left, int bottom, int right) const;
  void restore_rect(int top, int left, const std::string& saved);
  void scroll_rect(int top, int left, int bottom, int right, int lines, int direction);

  // Keys and prompts.
  std::string wait_key();
  // A key already pressed, taken without waiting for one.
  std::optional<std::string> poll_key() { return console_.poll_key(screen_); }
  // wait_key with the letters a to z turned into capitals, as every menu compares keys.
  std::string wait_key_upper();
  void show_prompt(std::string_view text);
  int read_number(int default_value);
  std::string edit_text(std::string text, std::size_t max_length);
  void error_beep() { console_.beep(); }
  // Lets the person see the screen for a while (a key cuts the wait short and is kept).
  void pause(int milliseconds) { console_.pause(screen_, milliseconds); }
  void present() { console_.present(screen_); }

 private:
  platform::Screen& screen_;
  platform::Console& console_;
  ColourSet colours_;
  bool bios_scroll_off_;
  int fg_ = 7;
  int bg_ = 0;
  // Entry 0 stands for the screen under all windows; it keeps only a cursor position.
  std::vector<Window> windows_;
};

// read_number takes up to five digits, so a number field is five columns wide, whatever width its value
// is shown in.
inline constexpr int kNumberFieldWidth = 5;

// A value as a number field shows it once taken: right-aligned in 3 columns, and the rest of the field
// blank, so that no digit typed before is left beside it.
std::string number_field_text(long value);

// The text centred in `width` characters (an odd blank goes to the right), or its first `width` characters.
std::string center_text(std::string_view text, int width);

// "@rrcc": the markup of show_prompt that moves the cursor to `row` and `col`.
std::string cursor_at(int row, int col);

}  // namespace krw::ui
