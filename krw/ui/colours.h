#pragma once

namespace krw::ui {

// The named colours of every screen, as PC text-mode colour numbers (foreground 0-15, background 0-7).
struct ColourSet {
  int page_fg, page_bg;
  int bright_fg, bright_bg;
  int dialog_fg, dialog_bg;
  int highlight_fg;
  int mark_fg, mark_bg;
  int start_fg, start_bg;
  int title_bg;
  int title_pattern_fg;
  int title_text_fg;
};

inline constexpr ColourSet kColourSet{11, 0, 15, 0, 1, 7, 11, 4, 0, 2, 0, 1, 9, 11};
inline constexpr ColourSet kMonochromeSet{7, 0, 7, 0, 0, 7, 0, 0, 7, 0, 7, 0, 7, 7};

}  // namespace krw::ui
