#pragma once

#include <optional>
#include <string>

namespace platform {

// The control strings of the terminal behind a file descriptor, from its terminfo entry, with any
// padding already applied.
struct Terminfo {
  std::string clear_all;
  std::string line_start;
  std::string erase_to_end;
  std::string move_format;  // the raw capability; cursor_to fills in the place

  // Nothing when the descriptor is no terminal, the terminal is unknown, or it cannot clear the screen
  // and place the cursor.
  static std::optional<Terminfo> load(int fd);
  // The string that puts the cursor at a 1-based row and column.
  std::string cursor_to(int row, int col) const;
};

}  // namespace platform
