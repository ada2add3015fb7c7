#pragma once

#include <string>
#include <string_view>

namespace common {

// Capital letters of a code page 437 text: a to z, and the accented small letters that have a capital in
// the code page (ü Ü, é É, ä Ä, å Å, ç Ç, æ Æ, ö Ö, ñ Ñ).
std::string to_upper_cp437(std::string_view text);

}  // namespace common
