/*
 * Prints plain lines and at most one open counter line, which any new line or counter line closes
 * first so its last value shows. A positioned console redraws the counter in place and ends it
 * with an empty line; any other console gets it once, on closing.
 */
#include "dbbuild/screen.h"

#include <cstdlib>

namespace dbbuild {

std::string spaced_number(long n) {
  // Sign or blank first: -5 gives "-5 ", 12 gives " 12 ".
  std::string text(1, n < 0 ? '-' : ' ');
  text += std::to_string(std::labs(n));
  text += ' ';
  return text;
}

void Screen::line(std::string_view text) {
  close_counter_line();
  console_.line(text);
}

void Screen::open_counter_line(std::string before, std::string after) {
  close_counter_line();
  counter_open_ = true;
  before_ = std::move(before);
  after_ = std::move(after);
  value_ = -1;
  if (live_) console_.redraw_line(counter_text());
}

void Screen::set_counter(long value) {
  value_ = value;
  // Redrawing every value would cost more than the work it reports on.
  if (live_ && value % 256 == 0) console_.redraw_line(counter_text());
}

void Screen::close_counter_line() {
  if (!counter_open_) return;
  counter_open_ = false;
  if (live_) {
    console_.redraw_line(counter_text());
    console_.line("");
  } else {
    console_.line(counter_text());
  }
}

std::string Screen::counter_text() const {
  return before_ + (value_ < 0 ? std::string("xxxxx") : right_aligned(value_, 5)) + after_;
}

}  // namespace dbbuild
