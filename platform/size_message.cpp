/*
 * Wraps the message greedily into lines at most `columns` wide, cuts words that are too long, and
 * then drops the lines past `rows`.
 */
#include "platform/size_message.h"

#include <sstream>

#include "platform/screen.h"

namespace platform {

std::vector<std::string> too_small_message(int columns, int rows) {
  std::vector<std::string> lines;
  // A zero or negative size gives no lines.
  if (columns < 1 || rows < 1) return lines;
  const std::string text = "This terminal is " + std::to_string(columns) + " columns by " +
                           std::to_string(rows) + " rows. Make it at least " + std::to_string(kCols) +
                           " by " + std::to_string(kRows) + " to go on, or press Q or ESC to quit.";
  const auto width = static_cast<std::size_t>(columns);
  std::istringstream words(text);
  std::string line;
  for (std::string word; words >> word;) {
    // A word joins the line when it fits with its space. At width 10, "is 80" (5) + 1 + "columns"
    // (7) makes 13, so "columns" starts a new line.
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += ' ' + word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    // A word wider than the terminal is cut into pieces of its width.
    while (word.size() > width) {
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
  // Lines are cut from the end, so on a very short terminal the Q or ESC part is the first lost.
  if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace platform
