/*
 * Runs the options screen of the family group sheets and the print jobs its keys start.
 * GroupOptions holds the run state, its printer, screen kit and printer settings, and the chart
 * range shared with the chart options. Each print key calls a member through `job`, which then
 * ends the printer job and reopens the screen. The set jobs walk a span of pages, in two passes
 * when printing double-sided, then draw the browser's page again and set the printer's close
 * request. With PostScript the sheet font size is put back on the printer when the screen opens,
 * after the index and after the font field is edited.
 */
#include "krw/reports/group_sheet_options.h"

#include "common/number_text.h"
#include "krw/browse/family_page.h"
#include "krw/print/line_output.h"
#include "krw/reports/group_sheet.h"
#include "krw/reports/name_index.h"
#include "krw/ui/options_screen.h"

namespace krw::reports {
namespace {

using Then = ui::OptionAction::Then;

class GroupOptions {
 public:
  GroupOptions(browse::RunState& s, ChartRange& range)
      : s_(s), p_(s.printer), kit_(s.kit), settings_(s.printer.settings), range_(range) {}

  void run() { ui::run_options_screen(kit_, table()); }

 private:
  bool postscript() const { return settings_.postscript != 0; }
  // Only a database that records when its records changed has modified families to offer.
  bool modified_offered() const { return s_.db.read_record(1).last_update != 0; }
  void use_sheet_font() {
    if (postscript()) p_.font_size = settings_.group_font_size;
  }

  ui::OptionsTable table() {
    print::PrinterSettings& s = settings_;
    // Wraps a job so that every job ends its printer job before the screen comes back.
    auto job = [this](void (GroupOptions::*print)()) {
      return [this, print] {
        (this->*print)();
        print::end_job(p_);
        return Then::reopen;
      };
    };
    return {
        .top = 13,
        .title = "Family Group Sheet Printing Options",
        .bottom = 23,
        .fields =
            {
                {'P', 15, "/P/rinter mode command: ", ui::CodeListOption{&s.group_mode_command}},
                {'D', 17, "/D/ouble sided printing:", ui::YesNoOption{&s.group_double_sided}},
                {'F', 18, "/F/ont size:", ui::NumberOption{&s.group_font_size}, postscript(), postscript(),
                 [this] { use_sheet_font(); }},
            },
        .texts =
            {
                std::string("@2003Print: /T/his family   /A/ll families   /R/ange of families  ") +
                    (modified_offered() ? "/M/odified families   " : "") + "/I/ndex",
                "@2110Last /W/all chart   /[ESC]/ cancel",
                // The prompt line under the window is cleared.
                " ",
            },
        .actions =
            {
                {'I',
                 [this] {
                   // The index runs its own options screen and returns here, so this screen stays
                   // open.
                   print_index(s_);
                   // The index printed in its own font size; the sheets go on in theirs.
                   use_sheet_font();
                   return Then::stay;
                 }},
                {'T', job(&GroupOptions::this_family)},
                {'A', job(&GroupOptions::all_families)},
                {'R', job(&GroupOptions::range_of_families)},
                {'W', job(&GroupOptions::last_wall_chart)},
                {'M', job(&GroupOptions::modified_families), modified_offered()},
            },
        .opened = [this] { use_sheet_font(); },
        .key_pressed = [this] { p_.cancel = false; },
    };
  }

  void this_family() {
    print::start_job(p_, settings_.group_mode_command);
    kit_.close_window();
    kit_.show_prompt(" Printing page.....");
    // Only the browser's current page is printed, so neither the page is drawn again nor the close
    // request set.
    print_group_sheet(s_, s_.current_page);
  }

  void all_families() { set_of_families('A'); }
  void range_of_families() { set_of_families('R'); }
  void last_wall_chart() { set_of_families('W'); }

  // One pass over the pages; false when the job was cancelled. Double-sided, the first pass prints the
  // odd pages and the second the even ones.
  bool print_pass(long first, long last, char kind, int pass) {
    const bool double_sided = settings_.group_double_sided != 0;
    return walk_pages(s_, first, last, 40, [&](long page) {
      // Double-sided, pages 1, 3 and 5 of pages 1..5 go in pass 1 and pages 2 and 4 in pass 2;
      // single-sided, pass 1 takes every page.
      const bool this_pass = !double_sided || (page % 2 == 1) == (pass == 1);
      // For the wall chart job only pages on the last wall chart are printed.
      if (this_pass && (kind != 'W' || page_on_last_wall_chart(s_))) print_group_sheet(s_, page);
    });
  }

  void set_of_families(char kind) {
    kit_.close_window();
    long first = s_.tables.first_page;
    long last = s_.tables.last_page;
    // A declined range returns before any printer job is started.
    if (kind == 'R' && !ask_page_range(kit_, s_.tables, range_, first, last)) return;
    // The last page is right-aligned in five places: page 123 shows as "  123".
    kit_.show_prompt(" @2568/[ESC]/ Cancel@2506Printing pages.....Printing page  xxxxx  to  " +
                     common::right_aligned(last, 5));
    print::start_job(p_, settings_.group_mode_command);
    // The even pages follow only when the first pass was not cancelled and the paper pause returns
    // true.
    if (print_pass(first, last, kind, 1) && settings_.group_double_sided != 0 &&
        print::reverse_paper_pause(p_)) {
      print_pass(first, last, kind, 2);
    }
    finish_set();
  }

  void modified_families() {
    print::start_job(p_, settings_.group_mode_command);
    // A cancelled walk leaves the page undrawn and sets no close request.
    if (walk_modified_pages(s_, {})) finish_set();
  }

  void finish_set() {
    // The set jobs drew other pages, so the current page is drawn again.
    browse::draw_page(s_, s_.current_page, false);
    p_.close_request = true;
  }

  browse::RunState& s_;
  print::Printer& p_;
  ui::ScreenKit& kit_;
  print::PrinterSettings& settings_;
  ChartRange& range_;
};

}  // namespace

void group_options(browse::RunState& s, ChartRange& range) { GroupOptions(s, range).run(); }

}  // namespace krw::reports
