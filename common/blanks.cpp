/*
 * Trims the given blank characters off either end of a view and makes margins of spaces; the trims
 * return views into the caller's text, so that text must outlive them.
 */
#include "common/blanks.h"

namespace common {

std::string_view trim_left(std::string_view text, std::string_view blanks) {
  const auto first = text.find_first_not_of(blanks);
  // An empty text, or one made only of blanks, gives an empty view.
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view trim_right(std::string_view text, std::string_view blanks) {
  const auto last = text.find_last_not_of(blanks);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view trim(std::string_view text, std::string_view blanks) {
  return trim_right(trim_left(text, blanks), blanks);
}

// A zero or negative count gives an empty string rather than being converted to a huge size.
std::string spaces(long n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' '); }

}  // namespace common
