#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Code page 437 is the text of every file, screen cell and printed line of the suite; Unicode exists only
// at the edges (GEDCOM input, the terminal).
namespace common {

// The glyph of every one of the 256 codes, control codes included (1 is U+263A); code 0 is a blank.
char32_t cp437_to_unicode(std::uint8_t code);

// The code whose glyph is `c`, for the printable codes 32 to 255 only (control glyphs are not taken back).
std::optional<std::uint8_t> unicode_to_cp437(char32_t c);

// UTF-8 rendering of a CP437 text, one glyph per byte.
std::string cp437_to_utf8(std::string_view text);

}  // namespace common
