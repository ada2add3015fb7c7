#pragma once

#include <cstdio>
#include <memory>

#include "platform/plain_console.h"
#include "platform/terminfo.h"

namespace platform {

// A plain console on a terminal that can place the cursor, driven by its terminfo entry.
class TerminalConsole : public PlainConsole {
 public:
  TerminalConsole(Terminfo terminfo, std::FILE* out, std::FILE* in, bool input_echoed)
      : terminfo_(std::move(terminfo)), out_(out), in_(in), echoed_(input_echoed) {}

  bool positioned() const override { return true; }
  void clear() override;
  void put(int row, int col, std::string_view text) override;
  void redraw_line(std::string_view text) override;
  void line(std::string_view text) override;
  std::optional<std::string> read_line() override;
  bool input_echoed() const override { return echoed_; }

 private:
  Terminfo terminfo_;
  std::FILE* out_;
  std::FILE* in_;
  bool echoed_;
};

// The console of standard output and input: a terminal console when standard output is a terminal that
// can place the cursor, plain lines otherwise.
std::unique_ptr<PlainConsole> open_plain_console();

}  // namespace platform
