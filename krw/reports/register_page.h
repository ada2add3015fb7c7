#pragma once

#include <string>
#include <string_view>

#include "krw/print/printer.h"

namespace krw::reports {

inline constexpr std::string_view kPageEject = "\f";

// The register's pages: each begins with the top margin and the heading "Descendants of" the root, and
// ends with a rule and its number in the footer after the usable lines. Double-sided, the first pass
// prints the odd pages and the second the even ones; a page that is not printed is counted all the same.
class RegisterPage {
 public:
  // `root_name` is the root's name as the heading shows it; `pass` is 1 or 2.
  RegisterPage(print::Printer& p, std::string root_name, bool double_sided, int pass);

  // One line of the register, or kPageEject to end the page. A blank line that would open a page is
  // dropped, and an eject with no page started prints no page.
  void line(std::string_view text);

 private:
  void send(std::string_view text);
  void start_page();
  void end_page();
  long body_end() const;

  print::Printer& p_;
  std::string root_name_;
  bool double_sided_;
  // Whether the page being written reaches the printer; double-sided, pages take turns.
  bool printing_;
  long count_ = 0;  // lines of the page below the top margin; 0 while no page is started
  long page_ = 0;
};

}  // namespace krw::reports
