#include "krw/three_generation_chart.h"

#include <algorithm>

#include "krw/code_list.h"
#include "krw/details_chart.h"
#include "krw/name_index.h"
#include "krw/record_text.h"
#include "krw/report_options.h"
#include "krw/title_page.h"
#include "platform/keys.h"

namespace krw {
namespace {

constexpr int kChildSectionLines = 22;
constexpr int kChartWidth = 74;

// Row r of the screen from column 4 to 77, after m blanks.
std::string screen_copy(const ScreenKit& kit, int row, int margin) {
  return spaces(margin) + kit.screen().row_text(row, 4, 77);
}

// "dd mmm yyyy" as a date code: the day from the first two characters, the month from characters 4 to 6
// (case matters), the year from the last four.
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

class ChartOptions {
 public:
  ChartOptions(Browser& b, Printer& p, long current_page)
      : b_(b), p_(p), kit_(b.kit), s_(p.settings), current_(current_page) {}

  void run() {
    open_screen();
    for (;;) {
      const std::string key = kit_.wait_key_upper();
      p_.cancel = false;
      if (platform::is_escape(key)) break;
      switch (key.size() == 1 ? key[0] : 0) {
        case 'L': number_field(kit_, 18, s_.chart_left_margin); break;
        case 'B': number_field(kit_, 19, s_.chart_binding); break;
        case 'D':
          s_.chart_double_sided = s_.chart_double_sided != 0 ? 0 : -1;
          set_dialog_colours(kit_);
          kit_.write_at(20, 26, yes_no(s_.chart_double_sided));
          break;
        case 'F':
          if (!postscript()) {
            kit_.error_beep();
            break;
          }
          number_field(kit_, 21, s_.chart_font_size);
          p_.font_size = s_.chart_font_size;
          break;
        case 'P': edit_code_list(kit_, 17, 3, 75, s_.chart_mode_command); break;
        case 'A': alignment_line(); break;
        case 'I':
          print_index(b_, p_);
          // The index printed in its own font size; the charts go on in theirs.
          if (postscript()) p_.font_size = s_.chart_font_size;
          break;
        case 'T': run_job([this] { this_chart(); }); break;
        case 'C':
        case 'R':
        case 'W': run_job([this, k = key[0]] { set_of_charts(k); }); break;
        case 'M':
          if (modified_offered()) {
            run_job([this] { modified_charts(); });
          } else {
            kit_.error_beep();
          }
          break;
        default: kit_.error_beep();
      }
    }
    kit_.close_window();
  }

 private:
  bool postscript() const { return s_.postscript != 0; }
  int margin() const { return s_.chart_left_margin + s_.chart_binding; }
  // Only a database that records when its records changed has modified charts to offer.
  bool modified_offered() const { return b_.db.read_record(1).last_update != 0; }

  void open_screen() {
    open_options_window(kit_, 14, "Three Generation Chart Printing Options");
    kit_.show_prompt("@1603/P/rinter mode command: ");
    show_code_list(kit_, 17, 3, 75, s_.chart_mode_command);
    kit_.show_prompt("@1803/L/eft margin:           " + right_aligned(s_.chart_left_margin, 3));
    kit_.show_prompt("@1903/B/inding spaces:        " + right_aligned(s_.chart_binding, 3));
    kit_.show_prompt(std::string("@2003/D/ouble sided printing: ") + yes_no(s_.chart_double_sided));
    if (postscript()) {
      kit_.show_prompt("@2103/F/ont size:             " + right_aligned(s_.chart_font_size, 3));
      p_.font_size = s_.chart_font_size;
    }
    kit_.show_prompt(std::string("@2303Print: /T/his chart   all /C/harts   /R/ange of charts  ") +
                     (modified_offered() ? "/M/odified charts   " : "") + "/I/ndex");
    kit_.show_prompt("@2410Last /W/all chart   /A/lignment line   /[ESC]/ cancel");
  }

  void alignment_line() {
    start_job(p_, s_.chart_mode_command);
    send_alignment_lines(p_, s_.chart_left_margin, s_.chart_binding, kChartWidth, s_.chart_double_sided != 0);
    end_job(p_);
  }

  // A job that prints pages: the options screen is closed for it and opened again afterwards.
  template <typename Job>
  void run_job(Job job) {
    job();
    end_job(p_);
    open_screen();
  }

  void this_chart() {
    start_job(p_, s_.chart_mode_command);
    kit_.close_window();
    kit_.show_prompt(" Printing page.....");
    print_chart_page(b_, p_, margin(), false);
  }

  // The range of "R", asked on the prompt line; false when the person leaves with ESC.
  bool ask_range(long& first, long& last) {
    long& range_first = p_.chart_range_first;
    long& range_last = p_.chart_range_last;
    if (range_first == 0) range_first = b_.tables.first_page;
    if (range_last == 0) range_last = b_.tables.last_page;
    for (;;) {
      kit_.show_prompt("     Print range         to@2518");
      range_first = kit_.read_number(static_cast<int>(range_first));
      set_dialog_colours(kit_);
      kit_.write_at(25, 18, right_aligned(range_first, 5));
      kit_.locate(25, 29);
      range_last = kit_.read_number(static_cast<int>(range_last));
      set_dialog_colours(kit_);
      kit_.write_at(25, 29, right_aligned(range_last, 5));
      kit_.show_prompt("@2535Range O.K. to print ? /(Y, N, or [ESC]) /");
      const std::string key = kit_.wait_key_upper();
      if (platform::is_escape(key)) return false;
      if (key == "Y") break;
    }
    // Pages outside the database have no couple to print.
    first = std::max<long>(range_first, b_.tables.first_page);
    last = std::min<long>(range_last, b_.tables.last_page);
    return true;
  }

  bool on_last_wall_chart() const {
    const Tables& t = b_.tables;
    return t.chart_row[b_.page.husband_number] != 0 || t.chart_row[b_.page.wife_number] != 0;
  }

  // One pass over the pages; false when the job was cancelled.
  bool print_pass(long first, long last, char kind, int pass) {
    const bool double_sided = s_.chart_double_sided != 0;
    for (long page = first; page <= last; ++page) {
      set_dialog_colours(kit_);
      kit_.write_at(25, 40, right_aligned(page, 5));
      draw_page(b_, page, true);
      if (kind != 'W' || on_last_wall_chart()) {
        if (!double_sided) {
          print_chart_page(b_, p_, margin(), true);
        } else if (pass == 1 && page % 2 == 1) {
          print_chart_page(b_, p_, margin(), true);
        } else if (pass == 2 && page % 2 == 0) {
          print_chart_page(b_, p_, s_.chart_left_margin, true);
        }
      }
      check_for_escape();
      if (p_.cancel) return false;
      if (page != b_.tables.last_page) paper_pause(p_);
    }
    return true;
  }

  void check_for_escape() {
    if (auto key = kit_.poll_key(); key && platform::is_escape(*key)) p_.cancel = true;
  }

  void set_of_charts(char kind) {
    kit_.close_window();
    long first = b_.tables.first_page;
    long last = b_.tables.last_page;
    if (kind == 'R' && !ask_range(first, last)) return;
    kit_.show_prompt(" @2568/[ESC]/ Cancel@2506Printing pages.....Printing page  xxxxx  to  " +
                     right_aligned(last, 5));
    start_job(p_, s_.chart_mode_command);
    print_title_page(p_, kDatabaseName);
    if (print_pass(first, last, kind, 1) && s_.chart_double_sided != 0 && reverse_paper_pause(p_)) {
      print_pass(first, last, kind, 2);
    }
    finish_set();
  }

  void modified_charts() {
    start_job(p_, s_.chart_mode_command);
    kit_.close_window();
    kit_.show_prompt(" @2568/[ESC]/ Cancel ");
    kit_.show_prompt("@2502Enter date last printed: /[dd mmm yyyy]/ ");
    kit_.set_colour(kit_.colours().highlight_fg, kit_.colours().dialog_bg);
    const long date = typed_date_code(kit_.edit_text("", 11));
    if (date <= 0) return;
    const Tables& t = b_.tables;
    kit_.show_prompt(" Printing modified pages.....Printing page  xxxxx  of  " +
                     right_aligned(t.last_page, 5));
    print_title_page(p_, kDatabaseName);
    for (long page = t.first_page; page <= t.last_page; ++page) {
      set_dialog_colours(kit_);
      kit_.write_at(25, 45, right_aligned(page, 5));
      draw_page(b_, page, true);
      // A page is modified when one of its records was updated on or after the date. The records are read
      // without their update marks (the database keeps no update dates), so no page is: the walk shows its
      // progress and pauses, and only the title page is printed.
      check_for_escape();
      if (p_.cancel) break;
      if (page != t.last_page) paper_pause(p_);
    }
    finish_set();
  }

  void finish_set() {
    draw_page(b_, current_, false);
    p_.close_request = true;
  }

  Browser& b_;
  Printer& p_;
  ScreenKit& kit_;
  PrinterSettings& s_;
  long current_;
};

}  // namespace

void print_chart_page(Browser& b, Printer& p, int margin, bool quiet) {
  ScreenKit& kit = b.kit;
  send_line(p, " ", true);
  for (int row = 1; row <= 16; ++row) send_line(p, screen_copy(kit, row, margin), true);

  const std::string indent = spaces(margin + 7);
  const PageState& page = b.page;
  int lines = 0;
  if (page.child_count() > 0) {
    for (const std::string& child : page.child_lines) {
      send_line(p, indent + box::vertical + " " + child + " " + box::vertical, true);
      ++lines;
    }
  } else {
    send_line(p, indent + box::vertical + spaces(23) + "No children" + spaces(24) + box::vertical, true);
    lines = 1;
  }
  send_line(p, indent + box::bottom_left + std::string(58, box::horizontal) + box::bottom_right, true);
  // The section keeps its height, so that the details always start on the same line.
  for (int i = lines; i < kChildSectionLines - 1; ++i) send_line(p, "", true);

  send_line(p, " ", true);
  const ColourSet& c = kit.colours();
  kit.open_window(1, 1, 23, 80, Frame::none, c.page_fg, c.page_bg, false);
  draw_details(b, quiet);
  for (int row = 1; row <= 17; ++row) send_line(p, screen_copy(kit, row, margin), true);
  kit.close_window();
  send_line(p, " ", true);
  send_line(p, screen_copy(kit, 23, margin), true);
  send_line(p, "\f", false);
}

void chart_options(Browser& b, Printer& p, long current_page) { ChartOptions(b, p, current_page).run(); }

}  // namespace krw
