#pragma once

#include <string>

#include "krw/browse/run_state.h"
#include "krw/ui/screen_kit.h"
#include "platform/screen.h"

namespace krw::browse {

// A page number on the family page: "{", the number right-aligned in 5 characters, "}". `col` is where
// the number starts, after the brace.
struct PageField {
  int row;
  int col;
};

// The pages of the partners' other marriages, which the command loop reads back from the screen.
inline constexpr PageField kHusbandOtherMarriage{15, 12};
inline constexpr PageField kWifeOtherMarriage{15, 65};

// "{", the number right-aligned in 5 characters, "}".
std::string page_number_field(long page);
// The page number that a field shows; 0 when it shows none.
long page_in_field(const platform::Screen& screen, const PageField& field);

void draw_page_frame(ui::ScreenKit& kit);
// Loads family page `page` into the run's page state and draws it; `quiet` leaves the prompt line alone.
void draw_page(RunState& s, long page, bool quiet);
// The next five children of the list, or the first five after the last; false when the list has no more.
bool show_more_children(RunState& s);

}  // namespace krw::browse
