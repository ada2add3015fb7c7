#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text files that krw keeps its settings and tree marks in: items separated by commas, lines ending
// in CR LF; a text item in double quotes holding its bytes as they are (control codes and line ends
// included), a number in decimal.
namespace krw::data {

// Reads such a file item by item. Items are read the way they were written, whatever line they are on; a
// line end separates items as a comma does. The readers return nothing, and name the fault in error(),
// when the item is not there or not what was asked for.
class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

  // A quoted text (up to its closing quote), or an unquoted one (up to a comma or a line end, without
  // the blanks around it). An unquoted text may not hold a double quote.
  std::optional<std::string> text();
  // A decimal number of 16 bits, with an optional sign and blanks around it.
  std::optional<int> number();
  // True when only blanks, line ends and end-of-file marks are left.
  bool at_end() const;
  const std::string& error() const { return error_; }

 private:
  void skip_blanks();
  // After an item: a comma or a line end (or the end of the file) must follow.
  bool end_item();
  // Keeps the first fault found.
  void note(std::string message);

  std::string_view bytes_;
  std::size_t at_ = 0;
  std::string error_;
};

// A text item as written: in double quotes. The text must not hold a double quote (can_be_item).
std::string quoted_item(std::string_view text);
// True when the text can be written as a quoted item and read back the same.
bool can_be_item(std::string_view text);

}  // namespace krw::data
