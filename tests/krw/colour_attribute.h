#pragma once

#include <cstdint>

namespace krw::testing {

// A cell's attribute for a foreground and background colour, as the screen keeps it.
inline std::uint8_t attribute(int fg, int bg) { return static_cast<std::uint8_t>(bg * 16 + fg); }

}  // namespace krw::testing
