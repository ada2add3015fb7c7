#pragma once

#include <string>

namespace common {

// A number right-aligned in `width` characters; a longer number is not cut.
inline std::string right_aligned(long value, int width) {
  std::string digits = std::to_string(value);
  const auto w = static_cast<std::size_t>(width < 0 ? 0 : width);
  return digits.size() >= w ? digits : std::string(w - digits.size(), ' ') + digits;
}

}  // namespace common
