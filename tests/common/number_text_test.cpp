#include "common/number_text.h"

#include <gtest/gtest.h>

#include <tuple>

namespace common {
namespace {

TEST(NumberText, RightAlignedAndTwoDigits) {
  EXPECT_EQ(right_aligned(42, 5), "   42");
  EXPECT_EQ(right_aligned(-7, 3), " -7");
  EXPECT_EQ(right_aligned(123456, 3), "123456");  // a longer number is not cut
  EXPECT_EQ(right_aligned(5, -1), "5");
  EXPECT_EQ(two_digits(7), "07");
  EXPECT_EQ(two_digits(12), "12");
  EXPECT_EQ(two_digits(123), "123");
  EXPECT_EQ(two_digits(-3), "-3");
}

TEST(NumberText, LeadingNumbers) {
  struct Case {
    std::string_view text;
    std::string_view blanks;
    Sign sign;
    long value;
    std::size_t digits;
    std::size_t end;
  };
  const Case cases[] = {
      {"  12ab", " ", Sign::allowed, 12, 2, 4},
      {"-0042", " ", Sign::allowed, -42, 4, 5},
      {"+7", " ", Sign::allowed, 7, 1, 2},
      {"-7", " ", Sign::not_allowed, 0, 0, 0},  // a sign that is not taken ends the number before it
      {"- 7", " ", Sign::allowed, 0, 0, 1},
      {"\t\n 9", " \t\n", Sign::allowed, 9, 1, 4},
      {"\t9", " ", Sign::allowed, 0, 0, 0},  // a tab is no blank unless the caller says so
      {"", " ", Sign::allowed, 0, 0, 0},
      {"   ", " ", Sign::allowed, 0, 0, 3},
      // A long run of digits is read to its end; the value keeps its first nine and never overflows.
      {"123456789012345678901234567890", "", Sign::allowed, 123456789, 30, 30},
      {"-00000000000099999999999", "", Sign::allowed, -999999999, 23, 24},
  };
  for (const Case& c : cases) {
    const LeadingNumber n = leading_number(c.text, c.blanks, c.sign);
    EXPECT_EQ(std::tuple(n.value, n.digits, n.end), std::tuple(c.value, c.digits, c.end)) << c.text;
  }
}

}  // namespace
}  // namespace common
