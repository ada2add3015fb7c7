#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/types.h"

// The forms in which database values are written as GEDCOM line values. Texts are code page 437 here;
// file_text turns a whole line into the character set the file declares.
namespace krw::gedcom_export {

// The character set named in the header: every code page 437 letter has its own character in it, and
// GEDCOM readers know it by this name.
inline constexpr std::string_view kCharacterSet = "UTF-8";

// The text without line ends and the other control codes (0 to 31 and 127): a reader would end the line
// there or take the byte for structure.
std::string without_control_codes(std::string_view text);

// A name part as a NAME line carries it: a blank becomes "_" and "/" becomes "\", which the reader turns
// back, so that the words and the surname's slashes stay apart.
std::string name_word(std::string_view text);

// "5 MAR 1850", "MAR 1850" or "1850"; empty when the code gives no year. A day or month outside the
// calendar is left out rather than written as a date no reader takes.
std::string gedcom_date(common::DateCode date);

// The place levels joined by ", " up to the last one that has text, each in its position (an empty
// level between two others stays an empty item), so that a reader finds every level where it was;
// a single level is followed by ",,,". Empty when no level has text.
std::string gedcom_place(const std::array<std::string, 4>& levels);

// A line of code page 437 text in the file's character set.
std::string file_text(std::string_view line);

}  // namespace krw::gedcom_export
