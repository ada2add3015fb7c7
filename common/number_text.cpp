/*
 * Formats numbers for fixed-width display and reads the decimal number at the start of a text.
 */
#include "common/number_text.h"

namespace common {

std::string right_aligned(long value, int width) {
  std::string digits = std::to_string(value);
  // A negative width counts as 0, so the digits come back unpadded.
  const auto w = static_cast<std::size_t>(width < 0 ? 0 : width);
  return digits.size() >= w ? digits : std::string(w - digits.size(), ' ') + digits;
}

// A negative value such as -5 gets no leading zero.
std::string two_digits(int value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); }

LeadingNumber leading_number(std::string_view text, std::string_view blanks, Sign sign) {
  constexpr long kStopGrowing = 100000000;
  LeadingNumber n;
  std::size_t i = 0;
  while (i < text.size() && blanks.find(text[i]) != std::string_view::npos) ++i;
  bool negative = false;
  if (sign == Sign::allowed && i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++n.digits) {
    // Once the value reaches 100000000 it stops growing, but digits still counts. For example,
    // "1234567890" gives value 123456789 and digits 10.
    if (n.value < kStopGrowing) n.value = n.value * 10 + (text[i] - '0');
  }
  if (negative) n.value = -n.value;
  n.end = i;
  return n;
}

}  // namespace common
