/*
 * Runs the browser's menu loop over a session's RunState. Each pass clears the printer's cancel
 * flag, reads the other-marriage page numbers back off the screen, shows the menu line built from
 * the command table and runs the command bound to the key pressed. Every move to another family
 * page goes through go_to, which records the page in the state and redraws it, so the state's page
 * and the screen stay in step. Targets from links or typed numbers are checked against the table's
 * page range first, and one out of range is refused, usually with a beep.
 */
#include "krw/app/command_loop.h"

#include <string>
#include <vector>

#include "krw/app/print_commands.h"
#include "krw/browse/details_chart.h"
#include "krw/browse/family_page.h"
#include "krw/browse/tree_marking.h"
#include "krw/export/export_command.h"
#include "krw/ui/menu.h"

namespace krw::app {
namespace {

class Loop {
 public:
  explicit Loop(Session& session) : session_(session), s_(session.state), kit_(s_.kit) {}

  void run() {
    const std::vector<ui::Command> commands = command_table();
    while (!quit_) {
      // Cleared before every command, so a cancel left over from an earlier print does not stop
      // the next report.
      s_.printer.cancel = false;
      // Read on every pass because the 'O' availability test uses these values and the last
      // command may have drawn a different page.
      read_other_marriages();
      kit_.show_prompt(ui::menu_line(commands));
      const std::string key = kit_.wait_key_upper();
      ui::run_command(kit_, commands, key);
    }
  }

 private:
  // The one table of the loop: the menu line shows the commands in this order, and each key runs its
  // command. "M" is offered on the page itself, under the children.
  std::vector<ui::Command> command_table() {
    // The availability lambdas hold a reference to s_.page, so they test the page as it is when
    // the menu line is shown, not when the table was built.
    const browse::PageState& p = s_.page;
    // Next page wraps around: with pages 1 to 40, N on page 40 goes to page 1.
    return {
        {'D', "/D/etails", [this] { details(); }},
        {'J', "/J/ump", [this] { jump(); }},
        {'N', "/N/extpg",
         [this] { go_to(current() == tables().last_page ? tables().first_page : current() + 1); }},
        {'T', "/T/ree", [this] { tree(); }},
        {'P', "/P/rint", [this] { open_print_menu(session_); }},
        {'G', "/G/edcom", [this] { gedcom(); }},
        {'H', "/H/par", [this] { parents(s_.page.husband.father); }, [&p] { return p.husband.father != 0; }},
        {'W', "/W/par", [this] { parents(s_.page.wife.father); }, [&p] { return p.wife.father != 0; }},
        {'C', "/C/hild", [this] { child(); }, [&p] { return p.child_count() > 0; }},
        {'O', "/O/thermar", [this] { other_marriage(); },
         [this] { return husband_other_ != 0 || wife_other_ != 0; }},
        {'Q', "/Q/uit", [this] { quit(); }},
        {'M', "",
         [this] {
           // 'M' has an empty label, so the menu line leaves it out; show_more_children returns
           // false when the children already fit in one view, and that gets a beep.
           if (!browse::show_more_children(s_)) kit_.error_beep();
         }},
    };
  }

  long current() const { return s_.current_page; }
  const data::Tables& tables() const { return s_.tables; }
  // Inclusive range check used for every target that is read from links or typed in.
  bool is_page(long page) const { return page >= tables().first_page && page <= tables().last_page; }

  // The other marriages are read back from the page itself, where they are shown.
  void read_other_marriages() {
    // A value of 0 means no other marriage; 'O' and other_marriage both treat it that way.
    husband_other_ = browse::page_in_field(kit_.screen(), browse::kHusbandOtherMarriage);
    wife_other_ = browse::page_in_field(kit_.screen(), browse::kWifeOtherMarriage);
  }

  // current_page is set before drawing, and draw_page reloads s.page, so the parents and children
  // fields follow the new page.
  void go_to(long page) {
    s_.current_page = page;
    browse::draw_page(s_, page, false);
  }

  // The details chart is drawn in a window over the family page and the window is closed after any
  // key; the page is not redrawn.
  void details() {
    const ui::ColourSet& c = kit_.colours();
    kit_.open_window(1, 1, 24, 80, ui::Frame::none, c.page_fg, c.page_bg, false);
    browse::draw_details(s_, false);
    kit_.show_prompt(" Press any key to continue");
    kit_.wait_key();
    kit_.close_window();
  }

  void tree() {
    browse::tree_command(s_);
    browse::draw_page(s_, current(), false);
  }

  void gedcom() {
    gedcom_export::export_gedcom(s_);
    browse::draw_page(s_, current(), false);
  }

  void jump() {
    for (;;) {
      kit_.show_prompt(" @2568/[ESC]/ Cancel@2502JUMP:   Enter new page number: /[1-" +
                       std::to_string(tables().last_page) + "]/ ");
      // The current page is offered as the default. A result equal to it leaves without moving,
      // and any other number outside first_page..last_page beeps and asks again.
      const long n = kit_.read_number(static_cast<int>(current()));
      if (n == current()) return;
      if (is_page(n)) {
        go_to(n);
        return;
      }
      kit_.error_beep();
    }
  }

  // Targets taken from the links of a damaged file may be no family page; those are refused.
  void move_to_linked(long target) {
    // Staying on the same page skips the redraw.
    if (target == current()) return;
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
    // page_table maps the father's record number to the family page that is checked and shown.
    move_to_linked(tables().page_table[father]);
  }

  void other_marriage() {
    if (husband_other_ == 0 && wife_other_ == 0) {
      kit_.error_beep();
      return;
    }
    // The target starts at the current page, so an unknown key at the Husband/Wife prompt beeps
    // and then simply redraws the same page.
    long target = current();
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
    // A damaged link also falls back to redrawing the current page after the beep.
    if (!is_page(target)) {
      kit_.error_beep();
      target = current();
    }
    go_to(target);
  }

  long child_page(int n) const {
    // n is 1-based, so child 1 is child_lines[0]; the page is taken from the text of the child's
    // line.
    return browse::child_own_page(s_.page.child_lines[static_cast<std::size_t>(n - 1)]);
  }

  void child() {
    const int count = s_.page.child_count();
    if (count == 0) {
      kit_.error_beep();
      return;
    }
    long target = 0;
    if (count == 1) {
      target = child_page(1);
      // A single child is taken without a prompt, and a target that is no page is dropped
      // silently.
      if (!is_page(target)) return;
    } else {
      int n = 0;
      for (;;) {
        kit_.show_prompt(" @2568/[ESC]/ Cancel@2502CHILD:  Enter child number: /[1-" + std::to_string(count) +
                         "]/ ");
        n = kit_.read_number(0);
        // 0, the value offered to read_number, cancels the choice.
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
    if (target != current()) go_to(target);
  }

  // Resets the screen to colour 7 on 0 with the cursor at the top left, then sets quit_ so run's
  // loop ends after this command.
  void quit() {
    kit_.set_colour(7, 0);
    kit_.clear_screen();
    kit_.locate(1, 1);
    kit_.present();
    quit_ = true;
  }

  Session& session_;
  browse::RunState& s_;
  ui::ScreenKit& kit_;
  // Other-marriage pages as read from the screen on the latest pass; 0 when there is none.
  long husband_other_ = 0;
  long wife_other_ = 0;
  bool quit_ = false;
};

}  // namespace

// A fresh Loop for each call, so husband_other_, wife_other_ and quit_ start at zero.
void command_loop(Session& session) { Loop(session).run(); }

}  // namespace krw::app
