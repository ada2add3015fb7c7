/*
 * Checks the CP437 conversions: each printable code survives a round trip through its Unicode
 * glyph, control codes show as glyphs that do not convert back, and byte strings render as UTF-8.
 */
#include <gtest/gtest.h>

#include "common/cp437.h"

namespace common {
namespace {

TEST(Cp437, EveryPrintableCodeComesBackFromItsGlyph) {
  for (unsigned code = 32; code < 256; ++code) {
    // Code 127 is left out of the round trip.
    if (code == 127) continue;
    const auto back = unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(back.has_value()) << code;
    EXPECT_EQ(*back, code);
  }
}

TEST(Cp437, ControlCodesShowAsGlyphsAndAreNotTakenBack) {
  EXPECT_EQ(cp437_to_unicode(0x1B), U'\u2190');  // ESC is an arrow on screen, never a terminal escape
  EXPECT_EQ(cp437_to_unicode(0x07), U'\u2022');
  EXPECT_EQ(cp437_to_unicode(0x00), U' ');
  // The glyph shown for ESC does not map back to any byte.
  EXPECT_FALSE(unicode_to_cp437(U'\u2190').has_value());
  EXPECT_FALSE(unicode_to_cp437(U'\u4E00').has_value());
}

TEST(Cp437, RendersBoxesAndLettersAsUtf8) {
  EXPECT_EQ(cp437_to_utf8("\xDA\xC4\xBF"), "\u250C\u2500\u2510");
  EXPECT_EQ(cp437_to_utf8("Jos\x82 M\x81ller"), "Jos\u00E9 M\u00FCller");
}

}  // namespace
}  // namespace common
