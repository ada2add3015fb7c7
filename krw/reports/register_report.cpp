/*
 * Runs the register's options screen and its two jobs. Printing first plans the whole register and
 * refuses it when the plan is too large. It then prints one pass, or two with a reverse paper
 * pause between them when double-sided, and keeps the tables of the paragraphs actually printed.
 * The index job reads those tables, after first giving each spouse their partner's number. The
 * tables are cleared on entering and on leaving the screen, so the index can only follow a
 * register printed during this visit.
 */
#include "krw/reports/register_report.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/blanks.h"
#include "common/number_text.h"
#include "krw/data/record_text.h"
#include "krw/print/line_output.h"
#include "krw/reports/register_page.h"
#include "krw/reports/register_plan.h"
#include "krw/reports/register_text.h"
#include "krw/ui/notice.h"
#include "krw/ui/options_screen.h"

namespace krw::reports {
namespace {

using Then = ui::OptionAction::Then;

// An entry's number and "+" take the first 8 columns of its first line; later lines are indented as far.
constexpr int kNumberWidth = 8;

class RegisterOptions {
 public:
  RegisterOptions(browse::RunState& s, RegisterTables& last)
      : s_(s), p_(s.printer), kit_(s.kit), settings_(s.printer.settings), last_(last) {}

  void run() {
    // Clearing first makes the index job beep until a register has been printed from this screen.
    last_.clear();
    ui::run_options_screen(kit_, table());
    last_.clear();
    print::end_job(p_);
  }

 private:
  // The fields edit the printer settings in place. The font size field is shown only for
  // PostScript and copies the new size to the printer. Both jobs stay on the screen, and any key
  // press clears the cancel flag, so an ESC from one job does not cancel the next.
  ui::OptionsTable table() {
    print::PrinterSettings& s = settings_;
    return {
        .top = 7,
        .title = "Register Printing Options",
        .bottom = 20,
        .fields =
            {
                {'P', 9, "/P/rinter mode command: ", ui::CodeListOption{&s.register_mode_command, 4}},
                // The key works with a text printer too, where the field is not shown.
                {'F', 11, "/F/ont size:", ui::NumberOption{&s.register_font_size}, s.postscript != 0, true,
                 [this] { p_.font_size = settings_.register_font_size; }},
                {'L', 12, "/L/eft margin:", ui::NumberOption{&s.register_left_margin}},
                {'C', 13, "/C/olumn width:", ui::NumberOption{&s.register_column_width}},
                {'U', 14, "/U/sable lines per page:", ui::NumberOption{&s.register_usable_lines}},
                {'T', 15, "/T/op margin:", ui::NumberOption{&s.register_top_margin}},
                {'D', 16, "/D/ouble sided printing:", ui::YesNoOption{&s.register_double_sided}},
            },
        .texts = {"@1803print /R/egister report   /[ESC]/ cancel"},
        .actions =
            {
                {'R',
                 [this] {
                   print_register();
                   return Then::stay;
                 }},
                {'I',
                 [this] {
                   print_register_index();
                   return Then::stay;
                 }},
            },
        .opened = [this] { p_.font_size = settings_.register_font_size; },
        .key_pressed = [this] { p_.cancel = false; },
    };
  }

  // The "###" and "#####" placeholders are overwritten by print_pass at (12, 43) and (13, 41).
  void progress_window() {
    const ui::ColourSet& c = kit_.colours();
    kit_.open_window(9, 24, 16, 54, ui::Frame::double_line, c.dialog_fg, c.dialog_bg, true);
    kit_.set_colour(c.dialog_fg, c.dialog_bg);
    kit_.write_at(10, 31, "Printing Register");
    kit_.write_at(12, 32, "Generation ###");
    kit_.write_at(13, 34, "Person #####");
    kit_.write_at(15, 29, "Press ");
    kit_.set_colour(c.highlight_fg, c.dialog_bg);
    kit_.write("[ESC]");
    kit_.set_colour(c.dialog_fg, c.dialog_bg);
    kit_.write(" to cancel");
  }

  // The register of the tree's start person. It is numbered whole first: one that its 16-bit numbers
  // cannot hold is refused with a message, and nothing is printed.
  void print_register() {
    const long root = s_.marks.start;
    const RegisterPlan plan = plan_register(s_.db, s_.tables, root);
    if (plan.too_large) {
      // Clearing the tables here keeps the index from listing an earlier register after this one
      // was refused.
      last_.clear();
      ui::show_notice(kit_,
                      "The descendants of record " + std::to_string(root) +
                          " need more than 32767 register numbers or generations, more than the register can "
                          "count.\nNothing has been printed. Press any key to continue.");
      return;
    }
    progress_window();
    const long records = s_.db.record_count();
    print::start_job(p_, settings_.register_mode_command);
    // After a cancel, the tables hold only what was printed: cancelled after 3 paragraphs, they
    // hold the root and the children of those 3.
    last_ = plan.tables(records, print_pass(plan, 1));
    // The second pass prints the even pages. It runs only when the first pass was not cancelled,
    // double-sided printing is on and the reverse pause returns true.
    if (!p_.cancel && settings_.register_double_sided != 0 && print::reverse_paper_pause(p_)) {
      last_ = plan.tables(records, print_pass(plan, 2));
    }
    kit_.close_window();
    // The prompt now offers the index as well.
    kit_.show_prompt("@1803print /R/egister report   /I/ndex   /[ESC]/ Cancel");
  }

  // The index of the people of the register this screen printed, their spouses listed with them; there is
  // none to print before a register was.
  void print_register_index() {
    if (last_.empty()) {
      kit_.error_beep();
      return;
    }
    // This rewrites `last_` in place before the selection reads it.
    give_spouses_their_numbers(s_.db, last_);
    print_index(s_, register_selection(last_));
    // The index printed in its own font size; the register goes on in its own.
    p_.font_size = settings_.register_font_size;
  }

  // One pass over the register; returns how many paragraphs were printed before the job was cancelled
  // (all of them when it was not).
  std::size_t print_pass(const RegisterPlan& plan, int pass) {
    const print::PrinterSettings& s = settings_;
    // 15 is the length of "Descendants of ", so the heading stays within the column; a negative
    // width counts as 0.
    const int width = s.register_column_width - 15;
    RegisterPage page(p_, data::full_name(s_.db, data::fetch_record(s_.db, plan.root), width > 0 ? width : 0),
                      s.register_double_sided != 0, pass);
    std::size_t printed = 0;
    for (const RegisterGeneration& g : plan.generations) {
      ui::set_dialog_colours(kit_);
      kit_.write_at(12, 43, common::right_aligned(g.generation, 3));
      // The heading is written only once a generation has a paragraph, so an empty last generation
      // prints nothing and its eject starts no page.
      bool heading = false;
      for (const RegisterParagraph& paragraph : g.paragraphs) {
        if (!heading) {
          page.line(common::spaces(s.register_left_margin) + "Generation:  " + std::to_string(g.generation));
          page.line(" ");
          heading = true;
        }
        ui::set_dialog_colours(kit_);
        kit_.write_at(13, 41, common::right_aligned(paragraph.record, 5));
        print_paragraph(page, paragraph);
        ++printed;
        // The count includes the paragraph just printed when the cancel came during it.
        if (p_.cancel) return printed;
      }
      // Each generation starts on a page of its own, and the last page is completed like the others.
      page.line(kPageEject);
    }
    return printed;
  }

  void print_paragraph(RegisterPage& page, const RegisterParagraph& paragraph) {
    const print::PrinterSettings& s = settings_;
    const int margin = s.register_left_margin;
    const int width = s.register_column_width;
    // The person's own entry sits at the margin with the full width, and its children are indented
    // by the number column.
    print_entry(page, paragraph.record, std::to_string(paragraph.number), margin, width);
    // With no first child, the paragraph is just the person's entry.
    if (data::fetch_record(s_.db, paragraph.record).first_child == 0) return;
    page.line(" ");
    page.line(common::spaces(margin + kNumberWidth) + "They had the following children:");
    page.line(" ");
    for (const RegisterEntry& e : paragraph.children) {
      print_entry(page, e.record, (e.has_children ? "+" : "") + std::to_string(e.number),
                  margin + kNumberWidth, width - kNumberWidth);
      page.line(" ");
    }
  }

  void print_entry(RegisterPage& page, long record, const std::string& number, int margin, int width) {
    // Text is wrapped to the width left after the 8-column number, and wrap_words always returns
    // at least one line. The number is padded to 8 columns, so "+12" becomes "+12     "; a longer
    // number keeps its length and pushes its first line right.
    const std::vector<std::string> lines = wrap_words(entry_text(s_.db, record), width - kNumberWidth);
    std::string first = number;
    first.resize(std::max<std::size_t>(first.size(), kNumberWidth), ' ');
    page.line(common::spaces(margin) + first + lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i)
      page.line(common::spaces(margin + kNumberWidth) + lines[i]);
  }

  browse::RunState& s_;
  print::Printer& p_;
  ui::ScreenKit& kit_;
  print::PrinterSettings& settings_;
  RegisterTables& last_;
};

}  // namespace

void register_options(browse::RunState& s, RegisterTables& last) { RegisterOptions(s, last).run(); }

void give_spouses_their_numbers(const data::Database& db, RegisterTables& last) {
  // Records are visited in order and set overwrites, so a later record's number wins for a shared
  // spouse. The spouse takes the same sign as the person.
  for (long h = 1; h <= last.record_count(); ++h) {
    if (last.number_of(h) == 0) continue;
    long spouse = data::fetch_record(db, h).spouse;
    if (!db.valid(spouse)) continue;
    const int link = db.read_record(spouse).collapse_link;
    // A negative collapse link on the spouse's own record points to the split record, which is
    // valid, so the number is stored there instead.
    if (link < 0 && db.valid(-link)) spouse = -link;
    last.set(spouse, last.number_of(h), last.generation_of(h));
  }
}

IndexSelection register_selection(const RegisterTables& last) {
  // The number is stored negative for a person with no children, so the index sorts and shows its
  // absolute value.
  return {IndexKind::register_report, [&last](long r) { return last.number_of(r) != 0; },
          [&last](long r) { return static_cast<long>(last.generation_of(r)); },
          [&last](long r) { return static_cast<long>(std::abs(last.number_of(r))); }};
}

}  // namespace krw::reports
