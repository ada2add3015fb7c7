#pragma once

#include <string>
#include <string_view>

#include "common/number_text.h"
#include "platform/plain_console.h"

namespace dbbuild {

// A number in a message as dbbuild shows it: a blank (or the minus sign) before, a blank after.
std::string spaced_number(long n);
using common::right_aligned;

// dbbuild's screen: plain lines of code page 437 text. One counter line can be kept open while a long
// step runs: on a positioned console it is redrawn in place as it changes; otherwise (a file or a pipe) it
// is written once, as it finally stands, when it ends.
class Screen {
 public:
  explicit Screen(platform::PlainConsole& console) : console_(console), live_(console.positioned()) {}

  void line(std::string_view text = {});

  // Opens the line `before` + counter in 5 columns + `after`; the counter shows "xxxxx" until set.
  void open_counter_line(std::string before, std::string after);
  void set_counter(long value);
  // Ends the open counter line; nothing when none is open.
  void close_counter_line();

 private:
  std::string counter_text() const;

  platform::PlainConsole& console_;
  bool live_;
  bool counter_open_ = false;
  std::string before_;
  std::string after_;
  long value_ = -1;
};

}  // namespace dbbuild
