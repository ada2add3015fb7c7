#include "krw/reports/name_index.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/blanks.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "krw/data/record_text.h"
#include "krw/print/alignment_line.h"
#include "krw/print/line_output.h"
#include "krw/ui/options_screen.h"
#include "platform/keys.h"

namespace krw::reports {
namespace {

// The columns after the name: birth and death years, first record, own page and parents' page; the
// wall chart and register indexes add two more.
constexpr int kTrailingWidth = 28;
constexpr int kWiderTrailingWidth = 40;
constexpr std::string_view kNoYear = "\xFA\xFA\xFA\xFA";
constexpr char kDot = '\xFA';
constexpr std::string_view kNoSurname = "LAST NAME UNKNOWN";

std::string rule(long n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ui::box::horizontal); }

std::string year_or_dots(common::DateCode date) {
  const std::string year = data::year_text(date);
  return year == "    " ? std::string(kNoYear) : year;
}

// The narrowest width of column: the trailing columns and the blank before them.
int narrowest_column(IndexKind kind) {
  return (kind == IndexKind::all_people ? kTrailingWidth : kWiderTrailingWidth) + 1;
}

// What tells two entries of one person apart from two people: name, birth year and first record.
struct EntryKey {
  std::string name;
  std::string born;
  long main_record = -1;
  bool operator==(const EntryKey&) const = default;
};

// One entry of the index, in index order. An entry without a line (a record without any name) still
// counts as done for the progress shown, but starts no page and no heading: a heading stands only over
// lines, and no page holds nothing but headings.
struct Entry {
  std::string heading;
  std::string text;  // the name field and the trailing columns
  bool printed = false;
};

class IndexJob {
 public:
  IndexJob(browse::RunState& run, const IndexSelection& selection)
      : run_(run), p_(run.printer), kit_(run.kit), s_(run.printer.settings), selection_(selection) {}

  // Puts the records in index order and makes their entries; false when ESC was pressed or nothing is
  // there to print.
  bool prepare() {
    const ui::ColourSet& c = kit_.colours();
    kit_.open_window(9, 24, 16, 54, ui::Frame::double_line, c.dialog_fg, c.dialog_bg, true);
    kit_.set_colour(c.dialog_fg, c.dialog_bg);
    kit_.write_at(10, 32, "Preparing Index");
    kit_.write_at(12, 31, "Please wait.....");
    press_esc_line();
    const long n = run_.db.record_count();
    std::vector<long> order(static_cast<std::size_t>(n) + 1, 0);
    for (long r = 1; r <= n; ++r) {
      const long rank = run_.db.read_record(r).index_rank;
      // A rank outside 1..N (a damaged file) leaves the record out rather than writing outside the order.
      if (rank >= 1 && rank <= n) order[static_cast<std::size_t>(rank)] = r;
      if (auto key = kit_.poll_key(); key && platform::is_escape(*key)) return false;
    }
    make_entries(order);
    // An index whose entries all go without a line would be a page of headings only.
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.printed; });
  }

  void print() {
    const ui::ColourSet& c = kit_.colours();
    kit_.set_colour(c.dialog_fg, c.dialog_bg);
    for (int row = 10; row <= 14; ++row) kit_.write_at(row, 25, common::spaces(29));
    kit_.write_at(10, 32, "Printing Index");
    kit_.write_at(12, 26, "Current Page     % Complete");
    press_esc_line();

    print::start_job(p_, s_.index_mode_command);
    margin_ = s_.index_left_margin + s_.index_binding;
    empty_lines(s_.index_top_margin);
    send(common::spaces(margin_) + "INDEX", true);
    if (selection_.kind == IndexKind::wall_chart) {
      send(common::spaces(margin_) + "Prepared on " + run_.print_date + "  " + run_.print_time, true);
    } else {
      send("", true);
    }
    column_header();
    scale_ = s_.index_double_sided != 0 ? 50.0 : 100.0;
    if (!print_pass(true)) return;
    if (s_.index_double_sided != 0 && print::reverse_paper_pause(p_)) {
      margin_ = s_.index_left_margin;
      print_pass(false);
    }
  }

 private:
  long top() const { return s_.index_top_margin; }
  long usable() const { return s_.index_usable_lines; }
  long width() const { return s_.index_column_width; }
  bool wide() const { return selection_.kind != IndexKind::all_people; }

  void press_esc_line() {
    const ui::ColourSet& c = kit_.colours();
    kit_.write_at(15, 29, "Press ");
    kit_.set_colour(c.highlight_fg, c.dialog_bg);
    kit_.write("[ESC]");
    kit_.set_colour(c.dialog_fg, c.dialog_bg);
    kit_.write(" to cancel");
  }

  bool lists(long r) const {
    if (selection_.kind == IndexKind::all_people) return true;
    return selection_.lists && selection_.lists(r);
  }

  // The entries in index order: a collapse copy is the same person as its split record, which has the
  // entry; the other indexes list only the people of their selection.
  void make_entries(const std::vector<long>& order) {
    EntryKey previous;
    for (std::size_t t = 1; t < order.size(); ++t) {
      const long r = order[t];
      if (r == 0) continue;
      const common::IndividualRecord rec = data::fetch_record(run_.db, r);
      if (selection_.kind == IndexKind::all_people ? rec.collapse_link < 0 : !lists(r)) continue;
      Entry e;
      e.heading =
          rec.surname == 0 ? std::string(kNoSurname) : common::to_upper_cp437(run_.db.name_text(rec.surname));
      const std::string name = name_text(rec);
      const std::string trailing = trailing_columns(r, rec);
      const EntryKey key{name, trailing.substr(1, 4), rec.main_record};
      const std::string field = name_field(rec.collapse_link < 0 ? " Other reference"
                                           : key == previous     ? " Other marriage"
                                                                 : name);
      previous = key;
      // A record without any name (a partner the database builder added) is left out.
      e.printed = !(field.starts_with("First name unknown") && rec.surname == 0);
      e.text = field + trailing;
      entries_.push_back(std::move(e));
    }
  }

  // Nothing reaches the printer for a page of the other pass of double-sided printing.
  void send(std::string_view text, bool line_end) {
    if (printing_) print::send_line(p_, text, line_end);
  }
  void empty_lines(long n) {
    for (long i = 0; i < n; ++i) send("", true);
  }

  void column_header() {
    send(common::spaces(margin_) + rule(width()), true);
    std::string names = common::spaces(margin_) + "Name" + common::spaces(width() - (wide() ? 44 : 32)) +
                        " Born Died   ID#  Self   Par";
    if (selection_.kind == IndexKind::wall_chart) names += "   Row   Col";
    if (selection_.kind == IndexKind::register_report) names += "   Gen  Reg#";
    send(names, true);
    send(common::spaces(margin_) + rule(width()), true);
    send("", true);
  }

  void show_progress() {
    const ui::ColourSet& c = kit_.colours();
    kit_.set_colour(c.highlight_fg, c.dialog_bg);
    kit_.write_at(13, 31, common::right_aligned(page_, 3));
    char percent[16];
    std::snprintf(percent, sizeof percent, "%6.2f",
                  static_cast<double>(done_) / static_cast<double>(entries_.size()) * scale_);
    kit_.write_at(13, 44, percent);
  }

  void heading(const std::string& text, bool continued) {
    const long length = static_cast<long>(text.size());
    send(common::spaces(margin_), false);
    send(s_.bold_on, false);
    send(text, false);
    send(s_.bold_off, false);
    send(continued ? " (continued) " + rule(width() - length - 13) : " " + rule(width() - length - 1), true);
  }

  void footer() {
    const std::string number = std::to_string(page_);
    send(common::spaces(margin_ + width() / 2 - (static_cast<long>(number.size()) + 1) / 2) + "I" + number,
         false);
  }

  // Starts the next page; the surname group that goes on there gets its continued heading.
  void new_page(const std::string& next_heading) {
    if (printing_) {
      send("\f", false);
      print::paper_pause(p_);
    }
    ++page_;
    if (s_.index_double_sided != 0) printing_ = !printing_;
    show_progress();
    empty_lines(top());
    column_header();
    lines_ = top() + 5;
    if (next_heading == heading_) {
      heading(heading_, true);
      ++lines_;
    }
  }

  std::string trailing_columns(long r, const common::IndividualRecord& rec) const {
    const data::Tables& t = run_.tables;
    const long self = t.page_table[r];
    std::string columns =
        " " + year_or_dots(rec.birth.date) + " " + year_or_dots(rec.death.date) + " " +
        common::right_aligned(t.main_record_table[r], 5) + " " +
        (self != 0 ? common::right_aligned(self, 5) : common::spaces(5)) + " " +
        (rec.father != 0 ? common::right_aligned(t.page_table[rec.father], 5) : common::spaces(5));
    if (wide()) {
      const long first = selection_.first_number ? selection_.first_number(r) : 0;
      const long second = selection_.second_number ? selection_.second_number(r) : 0;
      columns += " " + common::right_aligned(first, 5) + " " +
                 common::right_aligned(second < 0 ? -second : second, 5);
    }
    return columns;
  }

  std::string name_text(const common::IndividualRecord& rec) const {
    std::string name(common::trim_right(run_.db.name_text(rec.given1) + " " + run_.db.name_text(rec.given2)));
    name += data::title_suffix(run_.db, rec.title);
    return name.empty() || name == " " ? "First name unknown" : name;
  }

  std::string name_field(std::string text) const {
    const long field_width = width() - narrowest_column(selection_.kind);
    const auto w = static_cast<std::size_t>(field_width > 0 ? field_width : 0);
    if (text.size() >= w) return text.substr(0, w);
    text += ' ';
    text.resize(w, kDot);
    return text;
  }

  // One pass over all entries; false when the job was cancelled.
  bool print_pass(bool first_pass) {
    printing_ = first_pass;
    page_ = 1;
    lines_ = top() + 7;
    heading_.clear();
    // The count of entries done runs on through the second pass of double-sided printing, which takes the
    // percent shown from 50 to 100.
    show_progress();
    // The position after the last entry with a line: no page is started for what follows it.
    std::size_t end = entries_.size();
    while (end > 0 && !entries_[end - 1].printed) --end;
    bool ended_at_last = false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (e.printed) {
        if (lines_ >= top() + usable() - 3) {
          empty_lines(3);
          footer();
          new_page(e.heading);
        }
        if (e.heading != heading_) {
          heading(e.heading, false);
          heading_ = e.heading;
          ++lines_;
        }
        send(common::spaces(margin_ + 1) + e.text, true);
        ++lines_;
      }
      ++done_;
      show_progress();
      if (e.printed && lines_ >= top() + usable() - 2) {
        empty_lines(2);
        footer();
        lines_ += 3;
        if (i + 1 < end) {
          std::size_t next = i + 1;
          while (!entries_[next].printed) ++next;
          new_page(entries_[next].heading);
        } else {
          send("\f", false);
          ended_at_last = true;
        }
      }
      if (p_.cancel) return false;
    }
    if (!ended_at_last) {
      for (; lines_ < top() + usable(); ++lines_) send("", true);
      footer();
      send("\f", false);
    }
    return !p_.cancel;
  }

  browse::RunState& run_;
  print::Printer& p_;
  ui::ScreenKit& kit_;
  const print::PrinterSettings& s_;
  const IndexSelection& selection_;
  std::vector<Entry> entries_;
  long done_ = 0;
  double scale_ = 100.0;
  long margin_ = 0;
  long page_ = 1;
  long lines_ = 0;
  bool printing_ = true;
  std::string heading_;
};

class IndexOptions {
 public:
  IndexOptions(browse::RunState& run, const IndexSelection& selection)
      : run_(run), p_(run.printer), s_(run.printer.settings), selection_(selection) {}

  void run() {
    const ui::OptionsEnd end = ui::run_options_screen(run_.kit, table());
    if (end == ui::OptionsEnd::escape) p_.cancel = true;
    if (printed_) print::end_job(p_);
  }

 private:
  ui::OptionsTable table() {
    print::PrinterSettings& s = s_;
    return {
        .top = 12,
        .title = "Index Printing Options",
        .fields =
            {
                {'P', 14, "/P/rinter mode command: ", ui::CodeListOption{&s.index_mode_command}},
                // The key works with a text printer too, where the field is not shown.
                {'F', 16, "/F/ont size:", ui::NumberOption{&s.index_font_size}, s.postscript != 0, true,
                 [this] { p_.font_size = s_.index_font_size; }},
                {'L', 17, "/L/eft margin:", ui::NumberOption{&s.index_left_margin}},
                {'B', 18, "/B/inding spaces:", ui::NumberOption{&s.index_binding}},
                {'W', 19, "/W/idth of column:",
                 ui::NumberOption{&s.index_column_width, [this](int width) { return width >= narrowest(); }}},
                {'U', 20, "/U/sable lines per page:", ui::NumberOption{&s.index_usable_lines}},
                {'T', 21, "/T/op margin:", ui::NumberOption{&s.index_top_margin}},
                {'D', 22, "/D/ouble sided printing:", ui::YesNoOption{&s.index_double_sided}},
            },
        .texts =
            {
                "@1929  (leaves       characters for names)",
                "@2403print /A/lignment line     print /I/ndex     /[ESC]/ Cancel",
            },
        .notes = {{19, 40, [this] { return common::right_aligned(s_.index_column_width - narrowest(), 3); }}},
        .actions =
            {
                {'A',
                 [this] {
                   alignment_line();
                   return ui::OptionAction::Then::stay;
                 }},
                {'I',
                 [this] {
                   index();
                   return ui::OptionAction::Then::leave;
                 }},
            },
        .opened = [this] { p_.font_size = s_.index_font_size; },
        .key_pressed = [this] { p_.cancel = false; },
    };
  }

  int narrowest() const { return narrowest_column(selection_.kind); }

  void alignment_line() {
    print::page_setup(p_);
    print::send_alignment_lines(p_, s_.index_left_margin, s_.index_binding, s_.index_column_width,
                                s_.index_double_sided != 0);
  }

  // Prepares and prints the index; the window of its progress is closed before the options screen.
  void index() {
    IndexJob job(run_, selection_);
    printed_ = job.prepare();
    if (printed_) job.print();
    run_.kit.close_window();
  }

  browse::RunState& run_;
  print::Printer& p_;
  print::PrinterSettings& s_;
  const IndexSelection& selection_;
  bool printed_ = false;
};

}  // namespace

IndexSelection wall_chart_selection(const browse::RunState& s) {
  const wallchart::ChartModel& chart = s.chart;
  return {IndexKind::wall_chart, [&chart](long r) { return chart.on_chart(static_cast<int>(r)); },
          [&chart](long r) { return static_cast<long>(chart.row(static_cast<int>(r))); },
          [&chart](long r) { return static_cast<long>(chart.col(static_cast<int>(r))); }};
}

void print_index(browse::RunState& s) { print_index(s, IndexSelection{}); }

void print_index(browse::RunState& s, const IndexSelection& selection) { IndexOptions(s, selection).run(); }

}  // namespace krw::reports
