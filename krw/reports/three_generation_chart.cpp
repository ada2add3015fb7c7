#include "krw/reports/three_generation_chart.h"

#include "common/blanks.h"
#include "common/number_text.h"
#include "krw/browse/details_chart.h"
#include "krw/browse/family_page.h"
#include "krw/print/alignment_line.h"
#include "krw/print/line_output.h"
#include "krw/print/title_page.h"
#include "krw/reports/name_index.h"
#include "krw/reports/page_range.h"
#include "krw/ui/options_screen.h"

namespace krw::reports {
namespace {

using Then = ui::OptionAction::Then;

constexpr int kChildSectionLines = 22;
constexpr int kChartWidth = 74;
// A form is 66 lines; a page eject after the 66th line would feed a blank sheet, so a printed page holds
// 65 lines at the most. Around its children a chart page has 38 lines (the tree, the children's closing
// border, the details and the page line), which leaves room for 27 children; a page that continues the
// list has 5 lines of its own (a heading and the box), which leaves room for 60.
constexpr std::size_t kPageLines = 65;
constexpr std::size_t kChildrenOnChartPage = kPageLines - 38;
constexpr std::size_t kChildrenOnFurtherPage = kPageLines - 5;

// Row r of the screen from column 4 to 77, after m blanks.
std::string screen_copy(const ui::ScreenKit& kit, int row, int margin) {
  return common::spaces(margin) + kit.screen().row_text(row, 4, 77);
}

class ChartOptions {
 public:
  ChartOptions(browse::RunState& s, ChartRange& range)
      : s_(s), p_(s.printer), kit_(s.kit), settings_(s.printer.settings), range_(range) {}

  void run() { ui::run_options_screen(kit_, table()); }

 private:
  bool postscript() const { return settings_.postscript != 0; }
  int margin() const { return settings_.chart_left_margin + settings_.chart_binding; }
  // Only a database that records when its records changed has modified charts to offer.
  bool modified_offered() const { return s_.db.read_record(1).last_update != 0; }

  ui::OptionsTable table() {
    print::PrinterSettings& s = settings_;
    auto job = [this](void (ChartOptions::*print)()) {
      return [this, print] {
        (this->*print)();
        print::end_job(p_);
        return Then::reopen;
      };
    };
    return {
        .top = 14,
        .title = "Three Generation Chart Printing Options",
        .fields =
            {
                {'P', 16, "/P/rinter mode command: ", ui::CodeListOption{&s.chart_mode_command}},
                {'L', 18, "/L/eft margin:", ui::NumberOption{&s.chart_left_margin}},
                {'B', 19, "/B/inding spaces:", ui::NumberOption{&s.chart_binding}},
                {'D', 20, "/D/ouble sided printing:", ui::YesNoOption{&s.chart_double_sided}},
                {'F', 21, "/F/ont size:", ui::NumberOption{&s.chart_font_size}, postscript(), postscript(),
                 [this] { p_.font_size = settings_.chart_font_size; }},
            },
        .texts =
            {
                std::string("@2303Print: /T/his chart   all /C/harts   /R/ange of charts  ") +
                    (modified_offered() ? "/M/odified charts   " : "") + "/I/ndex",
                "@2410Last /W/all chart   /A/lignment line   /[ESC]/ cancel",
            },
        .actions =
            {
                {'A',
                 [this] {
                   alignment_line();
                   return Then::stay;
                 }},
                {'I',
                 [this] {
                   index();
                   return Then::stay;
                 }},
                {'T', job(&ChartOptions::this_chart)},
                {'C', job(&ChartOptions::all_charts)},
                {'R', job(&ChartOptions::range_of_charts)},
                {'W', job(&ChartOptions::last_wall_chart)},
                {'M', job(&ChartOptions::modified_charts), modified_offered()},
            },
        .opened =
            [this] {
              if (postscript()) p_.font_size = settings_.chart_font_size;
            },
        .key_pressed = [this] { p_.cancel = false; },
    };
  }

  void alignment_line() {
    print::start_job(p_, settings_.chart_mode_command);
    print::send_alignment_lines(p_, settings_.chart_left_margin, settings_.chart_binding, kChartWidth,
                                settings_.chart_double_sided != 0);
    print::end_job(p_);
  }

  void index() {
    print_index(s_);
    // The index printed in its own font size; the charts go on in theirs.
    if (postscript()) p_.font_size = settings_.chart_font_size;
  }

  void this_chart() {
    print::start_job(p_, settings_.chart_mode_command);
    kit_.close_window();
    kit_.show_prompt(" Printing page.....");
    print_chart_page(s_, margin(), false);
  }

  void all_charts() { set_of_charts('C'); }
  void range_of_charts() { set_of_charts('R'); }
  void last_wall_chart() { set_of_charts('W'); }

  // One pass over the pages; false when the job was cancelled.
  bool print_pass(long first, long last, char kind, int pass) {
    const bool double_sided = settings_.chart_double_sided != 0;
    return walk_pages(s_, first, last, 40, [&](long page) {
      if (kind == 'W' && !page_on_last_wall_chart(s_)) return;
      // Double-sided, odd pages print in the first pass, even ones in the second at the left margin.
      if (!double_sided || (pass == 1 && page % 2 == 1)) {
        print_chart_page(s_, margin(), true);
      } else if (pass == 2 && page % 2 == 0) {
        print_chart_page(s_, settings_.chart_left_margin, true);
      }
    });
  }

  void set_of_charts(char kind) {
    kit_.close_window();
    long first = s_.tables.first_page;
    long last = s_.tables.last_page;
    if (kind == 'R' && !ask_page_range(kit_, s_.tables, range_, first, last)) return;
    kit_.show_prompt(" @2568/[ESC]/ Cancel@2506Printing pages.....Printing page  xxxxx  to  " +
                     common::right_aligned(last, 5));
    print::start_job(p_, settings_.chart_mode_command);
    print::print_title_page(p_, data::kDatabaseName);
    if (print_pass(first, last, kind, 1) && settings_.chart_double_sided != 0 &&
        print::reverse_paper_pause(p_)) {
      print_pass(first, last, kind, 2);
    }
    finish_set();
  }

  void modified_charts() {
    print::start_job(p_, settings_.chart_mode_command);
    if (walk_modified_pages(s_, [this] { print::print_title_page(p_, data::kDatabaseName); })) finish_set();
  }

  void finish_set() {
    browse::draw_page(s_, s_.current_page, false);
    p_.close_request = true;
  }

  browse::RunState& s_;
  print::Printer& p_;
  ui::ScreenKit& kit_;
  print::PrinterSettings& settings_;
  ChartRange& range_;
};

// Children `first` up to (not including) `end` of the page, each in the box of the list.
void send_child_lines(browse::RunState& s, const std::string& indent, std::size_t first, std::size_t end) {
  for (std::size_t i = first; i < end; ++i) {
    std::string line = indent + ui::box::vertical + ' ';
    line += s.page.child_lines[i];
    line += ' ';
    line += ui::box::vertical;
    print::send_line(s.printer, line, true);
  }
}

std::string border(const std::string& indent, char left, char right) {
  return indent + left + std::string(58, ui::box::horizontal) + right;
}

// The children that did not fit on the chart page, on pages of their own: each under the chart's page
// line marked as continued, in a box of its own, and followed by a page eject.
void print_further_children(browse::RunState& s, int margin, const std::string& indent) {
  print::Printer& p = s.printer;
  const std::string heading =
      std::string(common::trim_right(screen_copy(s.kit, 23, margin))) + " (continued)";
  const std::size_t count = s.page.child_lines.size();
  for (std::size_t first = kChildrenOnChartPage; first < count; first += kChildrenOnFurtherPage) {
    print::paper_pause(p);
    print::send_line(p, " ", true);
    print::send_line(p, heading, true);
    print::send_line(p, " ", true);
    print::send_line(p, border(indent, ui::box::top_left, ui::box::top_right), true);
    send_child_lines(s, indent, first, std::min(count, first + kChildrenOnFurtherPage));
    print::send_line(p, border(indent, ui::box::bottom_left, ui::box::bottom_right), true);
    print::send_line(p, "\f", false);
  }
}

}  // namespace

void print_chart_page(browse::RunState& s, int margin, bool quiet) {
  ui::ScreenKit& kit = s.kit;
  print::Printer& p = s.printer;
  print::send_line(p, " ", true);
  for (int row = 1; row <= 16; ++row) print::send_line(p, screen_copy(kit, row, margin), true);

  const std::string indent = common::spaces(margin + 7);
  const browse::PageState& page = s.page;
  int lines = 0;
  if (page.child_count() > 0) {
    const std::size_t on_page = std::min(page.child_lines.size(), kChildrenOnChartPage);
    send_child_lines(s, indent, 0, on_page);
    lines = static_cast<int>(on_page);
  } else {
    print::send_line(p,
                     indent + ui::box::vertical + common::spaces(23) + "No children" + common::spaces(24) +
                         ui::box::vertical,
                     true);
    lines = 1;
  }
  print::send_line(p, border(indent, ui::box::bottom_left, ui::box::bottom_right), true);
  // The section keeps its height, so that the details always start on the same line.
  for (int i = lines; i < kChildSectionLines - 1; ++i) print::send_line(p, "", true);

  print::send_line(p, " ", true);
  const ui::ColourSet& c = kit.colours();
  kit.open_window(1, 1, 23, 80, ui::Frame::none, c.page_fg, c.page_bg, false);
  browse::draw_details(s, quiet);
  for (int row = 1; row <= 17; ++row) print::send_line(p, screen_copy(kit, row, margin), true);
  kit.close_window();
  print::send_line(p, " ", true);
  print::send_line(p, screen_copy(kit, 23, margin), true);
  print::send_line(p, "\f", false);
  print_further_children(s, margin, indent);
}

void chart_options(browse::RunState& s, ChartRange& range) { ChartOptions(s, range).run(); }

}  // namespace krw::reports
