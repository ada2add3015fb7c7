#include "krw/reports/name_index.h"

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

// The columns after the name: birth and death years, first record, own page and parents' page.
constexpr int kTrailingWidth = 28;
constexpr int kNarrowestColumn = kTrailingWidth + 1;
constexpr std::string_view kNoYear = "\xFA\xFA\xFA\xFA";
constexpr char kDot = '\xFA';

std::string rule(long n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ui::box::horizontal); }

std::string year_or_dots(common::DateCode date) {
  const std::string year = data::year_text(date);
  return year == "    " ? std::string(kNoYear) : year;
}

// What tells two entries of one person apart from two people: name, birth year and first record.
struct EntryKey {
  std::string name;
  std::string born;
  long main_record = -1;
  bool operator==(const EntryKey&) const = default;
};

class IndexJob {
 public:
  explicit IndexJob(browse::RunState& run)
      : run_(run), p_(run.printer), kit_(run.kit), s_(run.printer.settings) {}

  // Puts the records in index order; false when ESC was pressed or nothing is there to print.
  bool prepare() {
    const ui::ColourSet& c = kit_.colours();
    kit_.open_window(9, 24, 16, 54, ui::Frame::double_line, c.dialog_fg, c.dialog_bg, true);
    kit_.set_colour(c.dialog_fg, c.dialog_bg);
    kit_.write_at(10, 32, "Preparing Index");
    kit_.write_at(12, 31, "Please wait.....");
    press_esc_line();
    const long n = run_.db.record_count();
    order_.assign(static_cast<std::size_t>(n) + 1, 0);
    for (long r = 1; r <= n; ++r) {
      const long rank = run_.db.read_record(r).index_rank;
      // A rank outside 1..N (a damaged file) leaves the record out rather than writing outside the order.
      if (rank >= 1 && rank <= n) order_[static_cast<std::size_t>(rank)] = r;
      ++to_print_;
      if (auto key = kit_.poll_key(); key && platform::is_escape(*key)) return false;
    }
    return to_print_ > 0;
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
    send("", true);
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

  void press_esc_line() {
    const ui::ColourSet& c = kit_.colours();
    kit_.write_at(15, 29, "Press ");
    kit_.set_colour(c.highlight_fg, c.dialog_bg);
    kit_.write("[ESC]");
    kit_.set_colour(c.dialog_fg, c.dialog_bg);
    kit_.write(" to cancel");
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
    send(common::spaces(margin_) + "Name" + common::spaces(width() - 32) + " Born Died   ID#  Self   Par",
         true);
    send(common::spaces(margin_) + rule(width()), true);
    send("", true);
  }

  void show_progress() {
    const ui::ColourSet& c = kit_.colours();
    kit_.set_colour(c.highlight_fg, c.dialog_bg);
    kit_.write_at(13, 31, common::right_aligned(page_, 3));
    char percent[16];
    std::snprintf(percent, sizeof percent, "%6.2f",
                  static_cast<double>(done_) / static_cast<double>(to_print_) * scale_);
    kit_.write_at(13, 44, percent);
  }

  std::string surname_at(long position) const {
    return common::to_upper_cp437(
        run_.db.name_text(run_.db.read_record(order_[static_cast<std::size_t>(position)]).surname));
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

  void new_page() {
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
  }

  void continued_heading_if_same(long position) {
    if (surname_at(position) == heading_) {
      heading(heading_, true);
      ++lines_;
    }
  }

  std::string trailing_columns(long r, const common::IndividualRecord& rec) const {
    const data::Tables& t = run_.tables;
    const long self = t.page_table[r];
    return " " + year_or_dots(rec.birth.date) + " " + year_or_dots(rec.death.date) + " " +
           common::right_aligned(t.main_record_table[r], 5) + " " +
           (self != 0 ? common::right_aligned(self, 5) : common::spaces(5)) + " " +
           (rec.father != 0 ? common::right_aligned(t.page_table[rec.father], 5) : common::spaces(5));
  }

  std::string name_text(const common::IndividualRecord& rec) const {
    std::string name(common::trim_right(run_.db.name_text(rec.given1) + " " + run_.db.name_text(rec.given2)));
    name += data::title_suffix(run_.db, rec.title);
    return name.empty() || name == " " ? "First name unknown" : name;
  }

  std::string name_field(std::string text) const {
    const long field_width = width() - kNarrowestColumn;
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
    previous_ = EntryKey{};
    show_progress();
    const long n = static_cast<long>(order_.size()) - 1;
    bool ended_at_last = false;
    for (long t = 1; t <= n; ++t) {
      if (lines_ >= top() + usable() - 3) {
        empty_lines(3);
        footer();
        new_page();
        continued_heading_if_same(t);
      }
      const long r = order_[static_cast<std::size_t>(t)];
      if (r == 0) continue;
      const common::IndividualRecord rec = data::fetch_record(run_.db, r);
      // A collapse copy is the same person as its split record, which has the entry.
      if (rec.collapse_link < 0) continue;

      const std::string surname =
          rec.surname == 0 ? "LAST NAME UNKNOWN" : common::to_upper_cp437(run_.db.name_text(rec.surname));
      if (surname != heading_) {
        heading(surname, false);
        heading_ = surname;
        ++lines_;
      }
      const std::string name = name_text(rec);
      const std::string trailing = trailing_columns(r, rec);
      const EntryKey key{name, trailing.substr(1, 4), rec.main_record};
      const std::string field = name_field(key == previous_ ? " Other marriage" : name);
      previous_ = key;
      // A record without any name (a partner the database builder added) is left out.
      if (!(field.starts_with("First name unknown") && rec.surname == 0)) {
        std::string entry = common::spaces(margin_ + 1);
        entry += field;
        entry += trailing;
        send(entry, true);
        ++lines_;
      }
      ++done_;
      show_progress();
      if (lines_ >= top() + usable() - 2) {
        empty_lines(2);
        footer();
        lines_ += 3;
        if (t != n) {
          new_page();
          continued_heading_if_same(t + 1);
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
  std::vector<long> order_;
  long to_print_ = 0;
  long done_ = 0;
  double scale_ = 100.0;
  long margin_ = 0;
  long page_ = 1;
  long lines_ = 0;
  bool printing_ = true;
  std::string heading_;
  EntryKey previous_;
};

class IndexOptions {
 public:
  explicit IndexOptions(browse::RunState& run) : run_(run), p_(run.printer), s_(run.printer.settings) {}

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
                 ui::NumberOption{&s.index_column_width,
                                  [](int width) { return width >= kNarrowestColumn; }}},
                {'U', 20, "/U/sable lines per page:", ui::NumberOption{&s.index_usable_lines}},
                {'T', 21, "/T/op margin:", ui::NumberOption{&s.index_top_margin}},
                {'D', 22, "/D/ouble sided printing:", ui::YesNoOption{&s.index_double_sided}},
            },
        .texts =
            {
                "@1929  (leaves       characters for names)",
                "@2403print /A/lignment line     print /I/ndex     /[ESC]/ Cancel",
            },
        .notes = {{19, 40,
                   [this] { return common::right_aligned(s_.index_column_width - kNarrowestColumn, 3); }}},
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

  void alignment_line() {
    print::page_setup(p_);
    print::send_alignment_lines(p_, s_.index_left_margin, s_.index_binding, s_.index_column_width,
                                s_.index_double_sided != 0);
  }

  // Prepares and prints the index; the window of its progress is closed before the options screen.
  void index() {
    IndexJob job(run_);
    printed_ = job.prepare();
    if (printed_) job.print();
    run_.kit.close_window();
  }

  browse::RunState& run_;
  print::Printer& p_;
  print::PrinterSettings& s_;
  bool printed_ = false;
};

}  // namespace

void print_index(browse::RunState& s) { IndexOptions(s).run(); }

}  // namespace krw::reports
