#include "dbbuild/screen.h"

#include <cstdlib>

#include "common/cp437.h"

namespace dbbuild {

std::string spaced_number(long n) {
  std::string text(1, n < 0 ? '-' : ' ');
  text += std::to_string(std::labs(n));
  text += ' ';
  return text;
}

void Screen::line(std::string_view text) {
  close_counter_line();
  out_ << text << '\n';
}

std::string Screen::shown(std::string_view cp437) { return common::cp437_to_utf8(cp437); }

void Screen::open_counter_line(std::string before, std::string after) {
  close_counter_line();
  counter_open_ = true;
  before_ = std::move(before);
  after_ = std::move(after);
  value_ = -1;
  if (live_) out_ << counter_text() << std::flush;
}

void Screen::set_counter(long value) {
  value_ = value;
  // Redrawing every value would cost more than the work it reports on.
  if (live_ && value % 256 == 0) out_ << '\r' << counter_text() << std::flush;
}

void Screen::close_counter_line() {
  if (!counter_open_) return;
  counter_open_ = false;
  if (live_) out_ << '\r';
  out_ << counter_text() << '\n' << std::flush;
}

std::string Screen::counter_text() const {
  return before_ + (value_ < 0 ? std::string("xxxxx") : right_aligned(value_, 5)) + after_;
}

}  // namespace dbbuild
