/*
 * Implements ScreenKit's drawing and window stack over the in-memory platform screen. Writes use
 * the colour last given to set_colour and move the screen's cursor on. open_window saves the cells
 * it will cover, including a shadow two columns to the left and one row below, then pushes a
 * Window and draws it. close_window writes those cells back and returns the cursor to the window
 * beneath, so windows close in reverse order of opening. save_rect and restore_rect share one
 * format: width-1 and height-1 bytes, then a character byte and an attribute byte per cell, row by
 * row.
 */
#include "krw/ui/screen_kit.h"

#include <algorithm>

namespace krw::ui {
namespace {

struct FrameChars {
  char top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};

FrameChars frame_chars(Frame frame) {
  switch (frame) {
    case Frame::single: return {'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'};
    case Frame::double_line: return {'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'};
    case Frame::none: break;
  }
  return {' ', ' ', ' ', ' ', ' ', ' '};
}

}  // namespace

ScreenKit::ScreenKit(platform::Screen& screen, platform::Console& console, const ColourSet& colours,
                     bool bios_scroll_off)
    : screen_(screen), console_(console), colours_(colours), bios_scroll_off_(bios_scroll_off) {
  // This is the base entry; window_count leaves it out, and close_window's final locate relies on
  // it being there.
  windows_.emplace_back();
}

void ScreenKit::locate(int row, int col) { screen_.set_cursor(row, col); }

void ScreenKit::set_colour(int fg, int bg) {
  fg_ = fg;
  bg_ = bg;
}

void ScreenKit::write(std::string_view text) {
  int row = screen_.cursor_row();
  int col = screen_.cursor_col();
  // The background goes in the high four bits and the foreground in the low four: 1 on 7 gives
  // 0x71.
  const auto attr = static_cast<std::uint8_t>((bg_ << 4) + fg_);
  for (char c : text) {
    // Text runs on into the next row as it does in the PC's screen memory, and stops at its end.
    if (col > platform::kCols) {
      col = 1;
      ++row;
    }
    screen_.set_cell(row, col, {static_cast<std::uint8_t>(c), attr});
    ++col;
  }
  screen_.set_cursor(row, col);
}

void ScreenKit::clear_screen() {
  const auto attr = static_cast<std::uint8_t>((bg_ << 4) + fg_);
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int col = 1; col <= platform::kCols; ++col) screen_.set_cell(row, col, {' ', attr});
  }
  locate(1, 1);
}

void ScreenKit::draw_box(int top, int left, int bottom, int right, Frame frame, int fg, int bg) {
  const FrameChars f = frame_chars(frame);
  // inner counts the columns between the corners; a box narrower than that gets only its corners.
  const auto inner = static_cast<std::size_t>(std::max(0, right - left - 1));
  const std::string top_line = f.top_left + std::string(inner, f.horizontal) + f.top_right;
  const std::string middle_line = f.vertical + std::string(inner, ' ') + f.vertical;
  const std::string bottom_line = f.bottom_left + std::string(inner, f.horizontal) + f.bottom_right;
  set_colour(fg, bg);
  write_at(top, left, top_line);
  for (int row = top + 1; row <= bottom - 1; ++row) write_at(row, left, middle_line);
  write_at(bottom, left, bottom_line);
}

void ScreenKit::open_window(int top, int left, int bottom, int right, Frame frame, int fg, int bg,
                            bool shadow) {
  // The cursor of the window on top so far is kept, to be put back when the new one closes.
  windows_.back().cursor_row = screen_.cursor_row();
  windows_.back().cursor_col = screen_.cursor_col();
  Window w;
  w.top = top;
  w.left = left;
  w.bottom = bottom;
  w.right = right;
  w.frame = frame;
  w.fg = fg;
  w.bg = bg;
  w.shadow = shadow;
  const int s = shadow ? 1 : 0;
  w.save_top = top;
  // The shadow lies two columns left of the box and one row below it, so those cells are saved
  // too.
  w.save_left = left - 2 * s;
  w.save_bottom = bottom + s;
  w.save_right = right;
  w.cursor_row = top + 1;
  w.cursor_col = left + 1;
  // A rectangle reaching off the screen is not saved; saved stays empty, and restore_rect then
  // writes nothing.
  if (auto saved = save_rect(w.save_top, w.save_left, w.save_bottom, w.save_right))
    w.saved = std::move(*saved);
  windows_.push_back(std::move(w));

  draw_box(top, left, bottom, right, frame, fg, bg);
  if (shadow) {
    // Colour 0 on 0 makes the shadow black blanks.
    set_colour(0, 0);
    for (int row = top + 1; row <= bottom; ++row) write_at(row, left - 2, "  ");
    write_at(bottom + 1, left - 2, std::string(static_cast<std::size_t>(right - left + 1), ' '));
  }
  locate(top + 1, left + 1);
}

void ScreenKit::close_window() {
  // The base entry is never popped, so closing with no window open does nothing.
  if (window_count() == 0) return;
  const Window& w = windows_.back();
  restore_rect(w.save_top, w.save_left, w.saved);
  windows_.pop_back();
  locate(windows_.back().cursor_row, windows_.back().cursor_col);
}

void ScreenKit::move_window(int direction, int distance) {
  if (window_count() == 0) return;
  Window& w = windows_.back();
  // The window's current image is taken, the screen under it put back, and the rectangle moved.
  // The cells at the new spot are then saved and the image written over them.
  const auto image = save_rect(w.save_top, w.save_left, w.save_bottom, w.save_right);
  restore_rect(w.save_top, w.save_left, w.saved);
  // Directions run clockwise from up: 0 up, 2 right, 4 down, 6 left. Any other value leaves the
  // window where it was, redrawn in place.
  static constexpr int kRowStep[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
  static constexpr int kColStep[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  if (direction >= 0 && direction < 8) {
    const int dr = kRowStep[direction] * distance;
    const int dc = kColStep[direction] * distance;
    w.top += dr;
    w.bottom += dr;
    w.save_top += dr;
    w.save_bottom += dr;
    w.cursor_row += dr;
    w.left += dc;
    w.right += dc;
    w.save_left += dc;
    w.save_right += dc;
    w.cursor_col += dc;
  }
  if (auto saved = save_rect(w.save_top, w.save_left, w.save_bottom, w.save_right))
    w.saved = std::move(*saved);
  if (image) restore_rect(w.save_top, w.save_left, *image);
  locate(w.cursor_row, w.cursor_col);
}

std::optional<std::string> ScreenKit::save_rect(int top, int left, int bottom, int right) const {
  if (top < 1 || bottom > platform::kRows || left < 1 || right > platform::kCols || bottom < top ||
      right < left) {
    return std::nullopt;
  }
  const int width = right - left + 1;
  const int height = bottom - top + 1;
  std::string saved(static_cast<std::size_t>(width * height * 2 + 4), '\0');
  // Sizes are stored less one in single bytes, so a whole 80-by-25 screen is stored as 79 and 24.
  saved[0] = static_cast<char>(width - 1);
  saved[1] = static_cast<char>(height - 1);
  std::size_t at = 2;
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      const platform::Cell c = screen_.cell(row, col);
      saved[at++] = static_cast<char>(c.ch);
      saved[at++] = static_cast<char>(c.attr);
    }
  }
  return saved;
}

void ScreenKit::restore_rect(int top, int left, const std::string& saved) {
  if (top < 1 || top > platform::kRows || left < 1 || left > platform::kCols || saved.size() < 2) return;
  const int width = static_cast<std::uint8_t>(saved[0]) + 1;
  const int height = static_cast<std::uint8_t>(saved[1]) + 1;
  std::size_t at = 2;
  for (int row = top; row < top + height; ++row) {
    for (int col = left; col < left + width; ++col) {
      // Restoring stops early when the string runs out of cell pairs.
      if (at + 1 >= saved.size()) return;
      screen_.set_cell(row, col,
                       {static_cast<std::uint8_t>(saved[at]), static_cast<std::uint8_t>(saved[at + 1])});
      at += 2;
    }
  }
}

void ScreenKit::scroll_rect(int top, int left, int bottom, int right, int lines, int direction) {
  // With bios_scroll_off set, or a direction other than 1 or -1, the rectangle stays as it is.
  if (bios_scroll_off_ || (direction != 1 && direction != -1)) return;
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, platform::kRows);
  right = std::min(right, platform::kCols);
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  // Blanked rows take the attribute of the rectangle's top-left cell.
  const platform::Cell blank{' ', screen_.cell(top, left).attr};
  // Zero lines, or more lines than the rectangle has, blank it all.
  const int shift = (lines <= 0 || lines >= height) ? height : lines;
  auto copy_row = [&](int to, int from) {
    for (int col = left; col <= right; ++col) screen_.set_cell(to, col, screen_.cell(from, col));
  };
  auto blank_row = [&](int row) {
    for (int col = left; col <= right; ++col) screen_.set_cell(row, col, blank);
  };
  if (direction == 1) {
    // Direction 1 moves rows up: rows 5 to 10 shifted by 2 copy rows 7 to 10 onto 5 to 8, then
    // blank rows 9 and 10. Going from the top reads each row before it is overwritten.
    for (int row = top; row <= bottom - shift; ++row) copy_row(row, row + shift);
    for (int row = bottom - shift + 1; row <= bottom; ++row) blank_row(row);
  } else {
    // Direction -1 copies from the bottom up for the same reason, then blanks the top rows.
    for (int row = bottom; row >= top + shift; --row) copy_row(row, row - shift);
    for (int row = top; row < top + shift; ++row) blank_row(row);
  }
}

}  // namespace krw::ui
