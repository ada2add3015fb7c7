#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

// One character cell: a code page 437 byte and an attribute (background * 16 + foreground).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// The 80 x 25 text screen as the programs see it. It is the source of truth: everything writes and reads
// it, and a console backend only shows it. Rows and columns are 1-based.
class Screen {
 public:
  static bool inside(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

  // Cells outside the screen read as a blank and ignore writes.
  Cell cell(int row, int col) const { return inside(row, col) ? cells_[index(row, col)] : Cell{}; }
  void set_cell(int row, int col, Cell c) {
    if (inside(row, col)) cells_[index(row, col)] = c;
  }

  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_; }
  bool cursor_visible() const { return cursor_visible_; }
  void set_cursor(int row, int col) {
    cursor_row_ = row;
    cursor_col_ = col;
  }
  void set_cursor_visible(bool on) { cursor_visible_ = on; }

  // The characters of one row (80 CP437 bytes), or of columns first..last of it.
  std::string row_text(int row, int first = 1, int last = kCols) const;
  // All 25 rows, each followed by a newline, as CP437 bytes: the text form used by tests.
  std::string dump() const;

 private:
  static std::size_t index(int row, int col) {
    return static_cast<std::size_t>(row - 1) * kCols + static_cast<std::size_t>(col - 1);
  }

  std::array<Cell, static_cast<std::size_t>(kRows) * kCols> cells_{};
  int cursor_row_ = 1;
  int cursor_col_ = 1;
  bool cursor_visible_ = false;
};

}  // namespace platform
