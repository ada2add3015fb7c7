#pragma once

#include <string>
#include <string_view>

// Capital letters. Names and the other texts of the suite are code page 437 and take its capitals; words
// that are compared by their ASCII letters alone (file names on disk, character set names, index keys)
// take capitals of a to z only.
namespace common {

char to_upper_ascii(char c);
std::string to_upper_ascii(std::string_view text);

// a to z, and the accented small letters that have a capital in the code page (ü Ü, é É, ä Ä, å Å, ç Ç,
// æ Æ, ö Ö, ñ Ñ).
std::string to_upper_cp437(std::string_view text);

}  // namespace common
