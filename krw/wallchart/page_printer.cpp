#include "krw/wallchart/page_printer.h"

#include <algorithm>
#include <cstdio>

#include "common/number_text.h"
#include "krw/print/line_output.h"
#include "krw/ui/notice.h"
#include "krw/wallchart/connector_grid.h"
#include "krw/wallchart/strip_lines.h"

namespace krw::wallchart {
namespace {

// Letter paper in points, and the margin that the line output leaves left of every line.
constexpr int kPaperWidth = 612;
constexpr int kPaperHeight = 792;
constexpr int kMargin = 18;

std::string line_file_problem(LineFileProblem problem) {
  if (problem == LineFileProblem::missing) {
    return "The line file KRWLINES.TXT is missing.\n"
           "Lay out or load the wall chart again to draw its lines.";
  }
  return "The line file KRWLINES.TXT is shorter than the chart in memory:\n"
         "it was left by another chart. Lay out or load the wall chart again.";
}

class WallChartJob {
 public:
  WallChartJob(browse::RunState& run, const StripLines& strips)
      : p_(run.printer), kit_(run.kit), strips_(strips) {}

  void run() {
    const print::PrinterSettings& s = p_.settings;
    p_.cancel = false;
    open_window();
    page_ = wall_page(p_);
    const std::int64_t strip_count = strips_.strip_count();
    pages_per_strip_ = (strips_.lines_per_strip() - 1) / page_.lines + 1;
    total_pages_ = strip_count * pages_per_strip_;

    print::start_job(p_, s.wall_mode_command);
    page_counter_ = 1;
    for (std::int64_t k = 1; k <= strip_count; ++k) {
      print_strip(k);
      if (p_.cancel) break;
      // Every strip starts on a new sheet: single sheets wait for it as after every full page.
      if (k < strip_count) print::paper_pause(p_);
    }
    // The job's end as every report has it: the initialization string, or the last PostScript page
    // finished; nothing more goes to a device the person gave up on.
    print::end_job(p_);
    // ESC ends only this job; a device given up on also closes the print menu.
    p_.cancel = p_.device_given_up;
    kit_.close_window();
  }

 private:
  void open_window() {
    const ui::ColourSet& c = kit_.colours();
    kit_.open_window(9, 24, 16, 54, ui::Frame::double_line, c.dialog_fg, c.dialog_bg, true);
    kit_.set_colour(c.dialog_fg, c.dialog_bg);
    kit_.write_at(10, 31, "Printing Wall Chart");
    kit_.write_at(12, 26, "Current Page     % Complete");
    kit_.write_at(15, 30, "Press ");
    kit_.set_colour(c.highlight_fg, c.dialog_bg);
    kit_.write("[ESC]");
    kit_.set_colour(c.dialog_fg, c.dialog_bg);
    kit_.write(" to cancel");
  }

  void send(const std::vector<std::string>& lines, std::size_t counted) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      print::send_line(p_, lines[i], true);
      if (i < counted) count_line();
    }
  }

  void print_strip(std::int64_t k) {
    line_counter_ = 0;
    send(strips_.header_band(k), 6);
    if (p_.cancel) return;
    for (int r = 1; r <= strips_.max_row(); ++r) {
      send(strips_.row_band(k, r), 6);
      if (p_.cancel) return;
    }
    // The last line of the strip is not counted: the page eject below ends its page.
    send(strips_.footer_band(k), 4);
    ++line_counter_;
    if (line_counter_ != page_.lines || page_.eject_full_pages) print::send_line(p_, "\f", false);
    ++page_counter_;
  }

  void count_line() {
    ++line_counter_;
    show_progress();
    if (line_counter_ == page_.lines) {
      line_counter_ = 0;
      if (page_.eject_full_pages) print::send_line(p_, "\f", false);
      print::paper_pause(p_);
      ++page_counter_;
    }
  }

  void show_progress() {
    const ui::ColourSet& c = kit_.colours();
    kit_.set_colour(c.highlight_fg, c.dialog_bg);
    kit_.write_at(13, 30, common::right_aligned(static_cast<long>(page_counter_), 4));
    const double done =
        static_cast<double>(page_counter_ - 1) + static_cast<double>(line_counter_) / page_.lines;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%4.1f", done / static_cast<double>(total_pages_) * 100.0);
    kit_.write_at(13, 46, percent);
  }

  print::Printer& p_;
  ui::ScreenKit& kit_;
  const StripLines& strips_;
  WallPage page_;
  std::int64_t pages_per_strip_ = 1;
  std::int64_t total_pages_ = 1;
  std::int64_t page_counter_ = 1;
  int line_counter_ = 0;
};

}  // namespace

WallPage wall_page(const print::Printer& p) {
  const print::PrinterSettings& s = p.settings;
  WallPage page{s.wall_usable_lines, s.wall_usable_lines < s.wall_total_lines, s.wall_chars_per_line};
  if (s.postscript == 0) return page;
  page.eject_full_pages = true;
  if (p.font_size <= 0) return page;
  const bool landscape = p.page_top == print::kLandscapePageTop;
  const int width = landscape ? kPaperHeight : kPaperWidth;
  // Lines stand one font size apart from one font size below the page top down to the margin; characters
  // are 0.6 of the font size wide.
  const int lines = std::max((p.page_top - kMargin) / p.font_size, 1);
  const int chars = std::max((width - 2 * kMargin) * 10 / (6 * p.font_size), 1);
  page.lines = std::min(page.lines, lines);
  page.chars_per_line = std::min(page.chars_per_line, chars);
  return page;
}

std::string unprintable_settings(const print::PrinterSettings& settings) {
  std::string why;
  auto add = [&why](const char* text) { why += why.empty() ? text : std::string("\n") + text; };
  if (settings.wall_cell_width < 11) add("The box width must be at least 9 to print the wall chart.");
  if (settings.wall_usable_lines < 1)
    add("The usable lines per page must be at least 1 to print the wall chart.");
  if (settings.wall_chars_per_line < 1)
    add("The characters per line must be at least 1 to print the wall chart.");
  return why;
}

void print_wall_chart(browse::RunState& run) {
  print::Printer& p = run.printer;
  const print::PrinterSettings& s = p.settings;
  if (const std::string why = unprintable_settings(s); !why.empty()) {
    ui::show_notice(run.kit, why);
    return;
  }
  const ChartModel& chart = run.chart;
  const ReadConnectors connectors =
      read_connectors(run.working_folder, std::max(chart.max_row, 1), std::max(chart.max_col, 1));
  if (connectors.problem != LineFileProblem::none) {
    ui::show_notice(run.kit, line_file_problem(connectors.problem));
    return;
  }
  if (s.postscript != 0) {
    p.page_top = s.wall_landscape != 0 ? print::kLandscapePageTop : print::kPortraitPageTop;
    p.font_size = s.wall_font_size;
  }
  StripOptions options = strip_options(s);
  options.chars_per_line = wall_page(p).chars_per_line;
  const StripLines strips({run.db, run.tables, chart, run.chart_type}, options, connectors.grid,
                          run.print_date, run.print_time);
  WallChartJob(run, strips).run();
}

}  // namespace krw::wallchart
