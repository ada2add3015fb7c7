#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "common/number_text.h"

namespace dbbuild {

// A number in a message as dbbuild shows it: a blank (or the minus sign) before, a blank after.
std::string spaced_number(long n);
using common::right_aligned;

// dbbuild's screen: plain lines of text. One counter line can be kept open and rewritten in place while a
// long step runs.
class Screen {
 public:
  // With live_counter, the counter line is redrawn in place as it changes (a terminal); without, it is
  // written once, as it finally stands, when it ends (a file or a pipe).
  Screen(std::ostream& out, bool live_counter) : out_(out), live_(live_counter) {}

  void line(std::string_view text = {});
  // A name from NAMES.KRW (code page 437) as the terminal shows it: every byte its own glyph, so that no
  // byte of a name can act as a terminal control.
  static std::string shown(std::string_view cp437);

  // Opens the line `before` + counter in 5 columns + `after`; the counter shows "xxxxx" until set.
  void open_counter_line(std::string before, std::string after);
  void set_counter(long value);
  // Ends the open counter line; nothing when none is open.
  void close_counter_line();

 private:
  std::string counter_text() const;

  std::ostream& out_;
  bool live_;
  bool counter_open_ = false;
  std::string before_;
  std::string after_;
  long value_ = -1;
};

}  // namespace dbbuild
