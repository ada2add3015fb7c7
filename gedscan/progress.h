#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/plain_console.h"

// The screen of a conversion: the prompt, the file being opened, and four rows of labels whose numbers
// change as the passes go. On a terminal the numbers are written over the labels in place; as plain lines
// the four rows are written once at the end of each pass, as they then stand.
namespace gedscan {

class Progress {
 public:
  explicit Progress(platform::PlainConsole& screen) : screen_(screen) {}

  // Shows the prompt and reads the file name; nothing at the end of the input.
  std::optional<std::string> ask_file_name();
  // Shows the file being opened and the four labels.
  void opening(std::string_view name);
  void pass(int pass);
  void people(int count);
  void marriage(int number);
  void lines(long count);
  void end_pass();
  // A closing message below the labels (or as the next plain line).
  void message(std::string_view text);
  // Leaves the cursor on a line of its own after the last message.
  void close();

  int label_row() const { return label_row_; }

 private:
  void set(int row, int col, std::string_view text);

  platform::PlainConsole& screen_;
  int label_row_ = 6;
  bool labels_shown_ = false;
  int next_message_row_ = 0;
  std::array<std::string, 4> rows_;
};

}  // namespace gedscan
