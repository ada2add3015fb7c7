#include "krw/reports/register_page.h"

#include <algorithm>
#include <utility>

#include "common/blanks.h"
#include "krw/print/line_output.h"
#include "krw/ui/screen_kit.h"

namespace krw::reports {
namespace {

constexpr long kHeadingLines = 3;
// The blank line, the rule and the footer under the body.
constexpr long kFooterLines = 3;

}  // namespace

RegisterPage::RegisterPage(print::Printer& p, std::string root_name, bool double_sided, int pass)
    : p_(p), root_name_(std::move(root_name)), double_sided_(double_sided), printing_(pass != 1) {}

long RegisterPage::body_end() const { return p_.settings.register_usable_lines - kFooterLines; }

void RegisterPage::send(std::string_view text) {
  if (printing_) print::send_line(p_, text, true);
}

void RegisterPage::start_page() {
  const print::PrinterSettings& s = p_.settings;
  printing_ = double_sided_ ? !printing_ : true;
  ++page_;
  for (int i = 0; i < s.register_top_margin; ++i) send(" ");
  send(common::spaces(s.register_left_margin) + "Descendants of " + root_name_);
  send(common::spaces(s.register_left_margin) +
       std::string(static_cast<std::size_t>(std::max(s.register_column_width, 0)), ui::box::horizontal));
  send(" ");
  count_ = kHeadingLines;
}

void RegisterPage::end_page() {
  const print::PrinterSettings& s = p_.settings;
  send(" ");
  send(common::spaces(s.register_left_margin) +
       std::string(static_cast<std::size_t>(std::max(s.register_column_width, 0)), ui::box::horizontal));
  const std::string footer = "- " + std::to_string(page_) + " -";
  send(common::spaces((s.register_column_width - static_cast<long>(footer.size())) / 2 +
                      s.register_left_margin) +
       footer);
  if (printing_) print::send_line(p_, kPageEject, false);
  // The pause comes after a page of the other pass too, as for every page of a register, but not once the
  // person has asked the job to stop.
  if (!p_.cancel) print::paper_pause(p_);
  count_ = 0;
}

void RegisterPage::line(std::string_view text) {
  const bool eject = text == kPageEject;
  if (count_ == 0) {
    // No blank line directly under the heading; and neither a blank line nor an eject starts a page, which
    // would then print with nothing on it (a generation that ends at the foot of a page, the end of the
    // register after its last generation).
    if (eject || text == " ") return;
    start_page();
  }
  if (eject) {
    for (; count_ < body_end(); ++count_) send(" ");
  } else {
    send(text);
    ++count_;
  }
  if (count_ >= body_end()) end_page();
}

}  // namespace krw::reports
