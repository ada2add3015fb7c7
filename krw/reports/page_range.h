#pragma once

#include <functional>
#include <string_view>

#include "krw/browse/run_state.h"
#include "krw/data/tables.h"
#include "krw/ui/screen_kit.h"

namespace krw::reports {

// The range of pages typed last for the charts and the group sheets, which share the question and its
// answers; 0 until one was typed. It lasts for the run.
struct ChartRange {
  long first = 0;
  long last = 0;
};

// Asks for a range of pages on the prompt line until the person says it is right. The pages typed become
// the defaults of the next question; `first` and `last` are what of them lies inside the database. False
// when the person leaves with ESC.
bool ask_page_range(ui::ScreenKit& kit, const data::Tables& tables, ChartRange& range, long& first,
                    long& last);

// "dd mmm yyyy" as a date code: the day from the first two characters, the month from characters 4 to 6
// (case matters), the year from the last four.
long typed_date_code(std::string_view text);

// Whether the family on the page shown stands on the last wall chart (either partner).
bool page_on_last_wall_chart(const browse::RunState& s);

// Walks pages `first` to `last` of a set: each is drawn quietly, its number shown on the prompt line at
// `progress_col`, then given to `print_page` (when there is one); ESC is looked for after every page and
// a paper pause comes between pages. False when the walk was cancelled.
bool walk_pages(browse::RunState& s, long first, long last, int progress_col,
                const std::function<void(long page)>& print_page);

// The modified pages of a set of charts or sheets: asks for the date they were last printed and walks the
// pages with their progress on the prompt line and a paper pause between them, until ESC. `before_walk`
// runs once a date is known. False when no date was given (ESC, or text that is no date).
bool walk_modified_pages(browse::RunState& s, const std::function<void()>& before_walk);

}  // namespace krw::reports
