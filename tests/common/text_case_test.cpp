#include "common/text_case.h"

#include <gtest/gtest.h>

#include "common/blanks.h"

namespace common {
namespace {

TEST(TextCase, AsciiCapitalsLeaveEveryOtherByteAlone) {
  // "M\x81ller" is Müller in code page 437; in UTF-8, 0xC3 0xA4 is ä, whose second byte is ñ in the code
  // page.
  EXPECT_EQ(to_upper_ascii("az AZ {}@ M\x81ller \xC3\xA4"), "AZ AZ {}@ M\x81LLER \xC3\xA4");
  EXPECT_EQ(to_upper_cp437("az M\x81ller \x82\x84\x86\x87\x91\x94\xA4 \xA5"),
            "AZ M\x9ALLER \x90\x8E\x8F\x80\x92\x99\xA5 \xA5");
}

TEST(Blanks, TrimTakesOnlyTheGivenCharactersFromTheEnds) {
  EXPECT_EQ(trim("  a b  "), "a b");
  EXPECT_EQ(trim_left("  a b  "), "a b  ");
  EXPECT_EQ(trim_right("  a b  "), "  a b");
  EXPECT_EQ(trim("\t a \r\n", " \t\r\n"), "a");
  EXPECT_EQ(trim("\ta\t"), "\ta\t");
  EXPECT_EQ(trim("    "), "");
  EXPECT_EQ(trim(""), "");
  EXPECT_EQ(spaces(3), "   ");
  EXPECT_EQ(spaces(-4), "");
}

}  // namespace
}  // namespace common
