#pragma once

#include <string>
#include <string_view>

// Blanks around texts: taken off what a person typed or a file held, added as margins.
namespace common {

// The text without the characters of `blanks` at its start, its end, or both.
std::string_view trim_left(std::string_view text, std::string_view blanks = " ");
std::string_view trim_right(std::string_view text, std::string_view blanks = " ");
std::string_view trim(std::string_view text, std::string_view blanks = " ");

// `n` blanks; none when n is not above 0 (margins come from settings a person may have set to anything).
std::string spaces(long n);

}  // namespace common
