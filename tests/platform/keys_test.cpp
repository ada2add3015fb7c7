/*
 * Checks that keys become the byte strings a PC keyboard gives. Named keys become a zero byte
 * followed by the scan code, and characters become code page 437 bytes.
 */
#include "platform/keys.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Builds the NUL-and-scan-code pair. Codes above 127, such as 133, still keep their byte value in
// the char.
std::string scan(int code) { return std::string(1, '\0') + static_cast<char>(code); }

TEST(Keys, NamedKeysGiveCodeZeroAndThePcScanCode) {
  // Enter and backspace are single control bytes, not scan pairs.
  const std::pair<NamedKey, std::string> cases[] = {
      {NamedKey::up, scan(72)},      {NamedKey::down, scan(80)},      {NamedKey::left, scan(75)},
      {NamedKey::right, scan(77)},   {NamedKey::home, scan(71)},      {NamedKey::end, scan(79)},
      {NamedKey::page_up, scan(73)}, {NamedKey::page_down, scan(81)}, {NamedKey::insert, scan(82)},
      {NamedKey::del, scan(83)},     {NamedKey::f1, scan(59)},        {NamedKey::f10, scan(68)},
      {NamedKey::f11, scan(133)},    {NamedKey::f12, scan(134)},      {NamedKey::back_tab, scan(15)},
      {NamedKey::enter, "\r"},       {NamedKey::backspace, "\b"},
  };
  for (const auto& [key, text] : cases) EXPECT_EQ(pc_key(key), text) << static_cast<int>(key);
}

TEST(Keys, CharactersBecomeCodePage437) {
  // Newline and CR both give CR, and DEL gives backspace. Other controls pass through unchanged. A
  // character outside code page 437 gives nullopt.
  const std::pair<char32_t, std::optional<std::string>> cases[] = {
      {U'a', "a"},
      {U'Q', "Q"},
      {U'\n', "\r"},
      {U'\r', "\r"},
      {0x7F, "\b"},
      {0x08, "\b"},
      {0x1B, "\x1B"},
      {0x03, "\x03"},
      {U'\u00FC', "\x81"},
      {U'\u00E9', "\x82"},
      {U'\u4E00', std::nullopt},
  };
  for (const auto& [c, key] : cases) EXPECT_EQ(pc_key_for_char(c), key) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace platform
