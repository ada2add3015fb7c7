/*
 * Builds the text forms of a Screen from its cells, one CP437 byte per cell.
 */
#include "platform/screen.h"

namespace platform {

std::string Screen::row_text(int row, int first, int last) const {
  std::string text;
  // Columns outside 1..80 read as blanks through cell.
  for (int col = first; col <= last; ++col) text.push_back(static_cast<char>(cell(row, col).ch));
  return text;
}

std::string Screen::dump() const {
  std::string text;
  for (int row = 1; row <= kRows; ++row) text += row_text(row) + '\n';
  return text;
}

}  // namespace platform
