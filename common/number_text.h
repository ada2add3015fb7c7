#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Numbers as the screens, printed pages and text files of the suite write and read them.
namespace common {

// A number right-aligned in `width` characters; a longer number is not cut.
std::string right_aligned(long value, int width);

// A number of 0 to 99 in two digits, with a leading zero ("07"); any other number as it is.
std::string two_digits(int value);

// The decimal number a text starts with.
struct LeadingNumber {
  long value = 0;
  // How many digits were read: 0 when the text does not start with a number.
  std::size_t digits = 0;
  // Where the number ends in the text (after the blanks, sign and digits that were read).
  std::size_t end = 0;
};

enum class Sign { allowed, not_allowed };

// Reads the characters of `blanks`, then (when allowed) one sign, then digits, as the C library reads a
// number. The value keeps the first nine significant digits, so that a long run of digits cannot overflow
// and every longer number still reads as at least 100000000, far outside every range the suite asks about.
LeadingNumber leading_number(std::string_view text, std::string_view blanks = " ", Sign sign = Sign::allowed);

}  // namespace common
