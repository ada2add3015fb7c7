#include "platform/size_message.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += (all.empty() ? "" : " ") + line;
  return all;
}

// The message of a terminal too small for the screen fits in the terminal, whatever its size, and where
// there is room for it all it says all: the size, what is needed, and the keys that quit.
TEST(SizeMessage, FitsATerminalOfAnySize) {
  for (int columns = 1; columns <= 100; ++columns) {
    for (int rows = 1; rows <= 30; ++rows) {
      const std::vector<std::string> lines = too_small_message(columns, rows);
      ASSERT_LE(lines.size(), static_cast<std::size_t>(rows)) << columns << " x " << rows;
      for (const std::string& line : lines) ASSERT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
      if (columns >= 25 && rows >= 6) {
        EXPECT_EQ(joined(lines), "This terminal is " + std::to_string(columns) + " columns by " +
                                     std::to_string(rows) +
                                     " rows. Make it at least 80 by 25 to go on, or press Q or ESC to quit.");
      }
    }
  }
  EXPECT_EQ(too_small_message(79, 24),
            (std::vector<std::string>{
                "This terminal is 79 columns by 24 rows. Make it at least 80 by 25 to go on, or",
                "press Q or ESC to quit."}));
  EXPECT_EQ(too_small_message(0, 10), std::vector<std::string>{});
}

}  // namespace
}  // namespace platform
