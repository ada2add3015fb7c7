/*
 * Prints the cover sheet as fixed lines indented with blanks and set in bold. It ends with a page
 * eject and then the pause that paper_pause makes for single sheets.
 */
#include "krw/print/title_page.h"

#include <array>
#include <string>

#include "common/blanks.h"
#include "common/number_text.h"
#include "krw/print/line_output.h"

namespace krw::print {
namespace {

// Month, day and year as "mm-dd-yyyy".
std::string print_date(const platform::LocalTime& t) {
  // two_digits gives month and day two digits each; the year is written in full.
  return common::two_digits(t.month) + "-" + common::two_digits(t.day) + "-" + std::to_string(t.year);
}

void empty_lines(Printer& p, int n) {
  for (int i = 0; i < n; ++i) send_line(p, "", true);
}

}  // namespace

void print_title_page(Printer& p, std::string_view database_name) {
  // The name and address of whoever prepared the data: nothing in the system fills them.
  const std::array<std::string, 4> preparer{};
  empty_lines(p, 15);
  // The bold codes are sent without a line end, so bold_on prefixes the first text line and
  // bold_off ends the same line as the printing date.
  send_line(p, p.settings.bold_on, false);
  send_line(p, common::spaces(28) + "The Family History of the", true);
  send_line(p, common::spaces(36) + std::string(database_name), true);
  send_line(p, common::spaces(36) + "Database", true);
  empty_lines(p, 2);
  send_line(p, common::spaces(26) + "This data was compiled by", true);
  empty_lines(p, 1);
  // The four preparer lines are always empty, so these print as lines of blanks only.
  for (const std::string& line : preparer) send_line(p, common::spaces(29) + line, true);
  empty_lines(p, 3);
  send_line(p, common::spaces(22) + "This data was printed on " + print_date(p.clock()), false);
  send_line(p, p.settings.bold_off, true);
  // The page eject is one of the pieces send_line passes as it is.
  send_line(p, "\f", false);
  paper_pause(p);
}

}  // namespace krw::print
