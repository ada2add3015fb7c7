#pragma once

// The code page 437 characters that the printed wall chart is drawn with. The line output translates them
// for the printer through its table.
namespace krw::wallchart::glyph {

inline constexpr char vertical = '\xB3';        // │
inline constexpr char horizontal = '\xC4';      // ─
inline constexpr char top_left = '\xDA';        // ┌
inline constexpr char top_right = '\xBF';       // ┐
inline constexpr char bottom_left = '\xC0';     // └
inline constexpr char bottom_right = '\xD9';    // ┘
inline constexpr char tee_down = '\xC2';        // ┬
inline constexpr char tee_up = '\xC1';          // ┴
inline constexpr char tee_right = '\xC3';       // ├
inline constexpr char tee_left = '\xB4';        // ┤
inline constexpr char cross = '\xC5';           // ┼
inline constexpr char couple_right = '\xC6';    // ╞ the right edge of a box whose partner stands right
inline constexpr char couple_left = '\xB5';     // ╡ the left edge of a box whose partner stands left
inline constexpr char blank_cell_dot = '\xFA';  // ·

}  // namespace krw::wallchart::glyph
