/*
 * Drives the browser. Loop keeps the current page and, on each turn, rebuilds the menu, reads one
 * key and dispatches it. Every move goes through go_to, which sets current_ and redraws, so
 * b_.page and the screen follow current_. The pages of the other marriages are read from screen
 * row 15 inside build_menu rather than from the page state, so other_marriage relies on build_menu
 * having run earlier in the same turn.
 */
#include "krw/command_loop.h"

#include <string>

#include "common/blanks.h"
#include "common/number_text.h"
#include "krw/details_chart.h"
#include "krw/print_menu.h"
#include "krw/tree_marking.h"
#include "platform/keys.h"

namespace krw {
namespace {

// The value of a page number as it stands on the screen or in a child line; blanks, or anything but a
// number, give 0.
long number_in(std::string_view text) {
  // Digits with no sign after blanks; any non-blank text after them gives 0, so "   42" gives 42
  // and "  42x" gives 0.
  const auto n = common::leading_number(text, " ", common::Sign::not_allowed);
  return common::trim(text.substr(n.end)).empty() ? n.value : 0;
}

class Loop {
 public:
  Loop(Browser& b, Printer& printer, long current_page)
      : b_(b), printer_(printer), kit_(b.kit), current_(current_page) {}

  void run() {
    for (;;) {
      // Clears the printer's cancel flag each turn, so a cancel during one print does not stop the
      // next.
      printer_.cancel = false;
      const std::string menu = build_menu();
      kit_.show_prompt(menu);
      const std::string key = kit_.wait_key_upper();
      // A key reported as more than one character is refused.
      if (key.size() != 1) {
        kit_.error_beep();
        continue;
      }
      switch (key[0]) {
        case 'M':
          if (!show_more_children(b_)) kit_.error_beep();
          break;
        case 'D': details(); break;
        case 'J': jump(); break;
        // Next wraps from the last page back to the first.
        case 'N': go_to(current_ == b_.tables.last_page ? b_.tables.first_page : current_ + 1); break;
        case 'O': other_marriage(); break;
        case 'H': parents(b_.page.husband.father); break;
        case 'W': parents(b_.page.wife.father); break;
        case 'C': child(); break;
        case 'T':
          tree_command(b_, printer_.working_folder);
          // The tree command writes on the prompt line, so the page is drawn again afterwards.
          draw_page(b_, current_, false);
          break;
        case 'P': print_menu(b_, printer_, current_); break;
        case 'Q': quit(); return;
        default:
          // The GEDCOM export is not part of this browser yet.
          kit_.error_beep();
      }
    }
  }

 private:
  bool is_page(long page) const { return page >= b_.tables.first_page && page <= b_.tables.last_page; }

  void go_to(long page) {
    current_ = page;
    draw_page(b_, current_, false);
  }

  std::string build_menu() {
    const PageState& p = b_.page;
    std::string menu = " /D/etails  /J/ump  /N/extpg  /T/ree  /P/rint  /G/edcom  ";
    if (p.husband.father != 0) menu += "/H/par  ";
    if (p.wife.father != 0) menu += "/W/par  ";
    if (p.child_count() > 0) menu += "/C/hild  ";
    // The other marriages are read back from the page itself, where they are shown.
    husband_other_ = number_in(kit_.screen().row_text(15, 12, 16));
    wife_other_ = number_in(kit_.screen().row_text(15, 65, 69));
    if (husband_other_ != 0 || wife_other_ != 0) menu += "/O/thermar  ";
    return menu + "/Q/uit";
  }

  void details() {
    const ColourSet& c = kit_.colours();
    kit_.open_window(1, 1, 24, 80, Frame::none, c.page_fg, c.page_bg, false);
    draw_details(b_, false);
    kit_.show_prompt(" Press any key to continue");
    kit_.wait_key();
    kit_.close_window();
  }

  void jump() {
    for (;;) {
      kit_.show_prompt(" @2568/[ESC]/ Cancel@2502JUMP:   Enter new page number: /[1-" +
                       std::to_string(b_.tables.last_page) + "]/ ");
      // The current page is the default, so an answer equal to it leaves without a redraw.
      const long n = kit_.read_number(static_cast<int>(current_));
      if (n == current_) return;
      if (is_page(n)) {
        go_to(n);
        return;
      }
      kit_.error_beep();
    }
  }

  // Targets taken from the links of a damaged file may be no family page; those are refused.
  void move_to_linked(long target) {
    if (target == current_) return;
    if (!is_page(target)) {
      kit_.error_beep();
      return;
    }
    go_to(target);
  }

  void parents(long father) {
    if (father == 0) {
      kit_.error_beep();
      return;
    }
    // The target is the page holding the father's record.
    move_to_linked(b_.tables.page_table[father]);
  }

  void other_marriage() {
    if (husband_other_ == 0 && wife_other_ == 0) {
      kit_.error_beep();
      return;
    }
    // The target starts at the current page, so a wrong key between H and W only redraws the page.
    long target = current_;
    if (husband_other_ == 0 || wife_other_ == 0) {
      target = husband_other_ != 0 ? husband_other_ : wife_other_;
    } else {
      kit_.show_prompt(" Other marriage for:  /H/usband  /W/ife");
      const std::string key = kit_.wait_key_upper();
      if (key == "H") {
        target = husband_other_;
      } else if (key == "W") {
        target = wife_other_;
      } else {
        kit_.error_beep();
      }
    }
    // A number read from the screen that is no page beeps and redraws the current page.
    if (!is_page(target)) {
      kit_.error_beep();
      target = current_;
    }
    go_to(target);
  }

  long child_page(int n) const {
    // Columns 50 to 54 are the child line's page field (kChildPageOffset, kPageNumberWidth). A
    // line without a page there gives 0, which is_page refuses.
    return number_in(b_.page.child_lines[static_cast<std::size_t>(n - 1)].substr(50, 5));
  }

  void child() {
    const int count = b_.page.child_count();
    if (count == 0) {
      kit_.error_beep();
      return;
    }
    long target = 0;
    if (count == 1) {
      target = child_page(1);
      // A single child without a page of its own does nothing, with no beep.
      if (!is_page(target)) return;
    } else {
      int n = 0;
      for (;;) {
        kit_.show_prompt(" @2568/[ESC]/ Cancel@2502CHILD:  Enter child number: /[1-" + std::to_string(count) +
                         "]/ ");
        n = kit_.read_number(0);
        if (n == 0) return;
        if (n >= 1 && n <= count) break;
        kit_.error_beep();
      }
      target = child_page(n);
      if (!is_page(target)) {
        kit_.error_beep();
        return;
      }
    }
    // A child listed on the current page itself causes no redraw.
    if (target != current_) go_to(target);
  }

  void quit() {
    // Restores white on black, clears the screen and homes the cursor before the loop returns.
    kit_.set_colour(7, 0);
    kit_.clear_screen();
    kit_.locate(1, 1);
    kit_.present();
  }

  Browser& b_;
  Printer& printer_;
  ScreenKit& kit_;
  long current_;
  long husband_other_ = 0;
  long wife_other_ = 0;
};

}  // namespace

void command_loop(Browser& b, Printer& printer, long current_page) { Loop(b, printer, current_page).run(); }

}  // namespace krw
