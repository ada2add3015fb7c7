#include "krw/reports/page_range.h"

#include <algorithm>

#include "common/number_text.h"
#include "krw/browse/family_page.h"
#include "krw/print/line_output.h"
#include "krw/ui/options_screen.h"
#include "platform/keys.h"

namespace krw::reports {

bool ask_page_range(ui::ScreenKit& kit, const data::Tables& t, ChartRange& range, long& first, long& last) {
  if (range.first == 0) range.first = t.first_page;
  if (range.last == 0) range.last = t.last_page;
  for (;;) {
    kit.show_prompt("     Print range         to@2518");
    range.first = kit.read_number(static_cast<int>(range.first));
    ui::set_dialog_colours(kit);
    kit.write_at(25, 18, common::right_aligned(range.first, 5));
    kit.locate(25, 29);
    range.last = kit.read_number(static_cast<int>(range.last));
    ui::set_dialog_colours(kit);
    kit.write_at(25, 29, common::right_aligned(range.last, 5));
    kit.show_prompt("@2535Range O.K. to print ? /(Y, N, or [ESC]) /");
    const std::string key = kit.wait_key_upper();
    if (platform::is_escape(key)) return false;
    if (key == "Y") break;
  }
  // Pages outside the database have no couple to print.
  first = std::max<long>(range.first, t.first_page);
  last = std::min<long>(range.last, t.last_page);
  return true;
}

long typed_date_code(std::string_view text) {
  constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec   ";
  const long day = common::leading_number(text.substr(0, 2)).value;
  const std::string_view month_text = text.size() > 3 ? text.substr(3, 3) : std::string_view();
  // No month typed is no month (and ESC, which types nothing, prints nothing).
  const std::size_t found = month_text.empty() ? std::string_view::npos : kMonths.find(month_text);
  const long month = found == std::string_view::npos ? 0 : static_cast<long>(found + 3) / 3;
  const long year = common::leading_number(text.size() > 4 ? text.substr(text.size() - 4) : text).value;
  return year * 10000 + month * 100 + day;
}

bool page_on_last_wall_chart(const browse::RunState& s) {
  return s.chart.on_chart(static_cast<int>(s.page.husband_number)) ||
         s.chart.on_chart(static_cast<int>(s.page.wife_number));
}

bool walk_pages(browse::RunState& s, long first, long last, int progress_col,
                const std::function<void(long page)>& print_page) {
  print::Printer& p = s.printer;
  for (long page = first; page <= last; ++page) {
    ui::set_dialog_colours(s.kit);
    s.kit.write_at(25, progress_col, common::right_aligned(page, 5));
    browse::draw_page(s, page, true);
    if (print_page) print_page(page);
    if (auto key = s.kit.poll_key(); key && platform::is_escape(*key)) p.cancel = true;
    if (p.cancel) return false;
    if (page != s.tables.last_page) print::paper_pause(p);
  }
  return true;
}

bool walk_modified_pages(browse::RunState& s, const std::function<void()>& before_walk) {
  ui::ScreenKit& kit = s.kit;
  kit.close_window();
  kit.show_prompt(" @2568/[ESC]/ Cancel ");
  kit.show_prompt("@2502Enter date last printed: /[dd mmm yyyy]/ ");
  kit.set_colour(kit.colours().highlight_fg, kit.colours().dialog_bg);
  const long date = typed_date_code(kit.edit_text("", 11));
  if (date <= 0) return false;
  const data::Tables& t = s.tables;
  kit.show_prompt(" Printing modified pages.....Printing page  xxxxx  of  " +
                  common::right_aligned(t.last_page, 5));
  if (before_walk) before_walk();
  // A page is modified when one of its records was updated on or after the date. The records are read
  // without their update marks (the database keeps no update dates), so no page is: the walk shows its
  // progress and pauses, and nothing of the pages is printed.
  walk_pages(s, t.first_page, t.last_page, 45, {});
  return true;
}

}  // namespace krw::reports
