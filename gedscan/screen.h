#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// Where gedscan shows its progress and reads the name of the GEDCOM file. Texts are code page 437.
namespace gedscan {

class Screen {
 public:
  virtual ~Screen() = default;
  // True when text can be placed at a row and column (a terminal); false for plain lines (a pipe, a log).
  virtual bool positioned() const = 0;
  // Positioned screens only: clear, and place text at a 1-based row and column.
  virtual void clear() = 0;
  virtual void put(int row, int col, std::string_view text) = 0;
  // A line of its own: at the cursor on a positioned screen, else as the next plain line.
  virtual void line(std::string_view text) = 0;
  // A line typed or piped in, without its line end; nothing at the end of the input.
  virtual std::optional<std::string> read_line() = 0;
  // Whether what read_line takes in already shows on the screen (typed on a terminal).
  virtual bool input_echoed() const = 0;
};

// The terminal or the pipe behind standard output, reading from standard input.
class ConsoleScreen : public Screen {
 public:
  ConsoleScreen(std::FILE* out, std::FILE* in, bool out_is_terminal, bool in_is_terminal)
      : out_(out), in_(in), terminal_(out_is_terminal), echoed_(out_is_terminal && in_is_terminal) {}

  bool positioned() const override { return terminal_; }
  void clear() override;
  void put(int row, int col, std::string_view text) override;
  void line(std::string_view text) override;
  std::optional<std::string> read_line() override;
  bool input_echoed() const override { return echoed_; }

 private:
  std::FILE* out_;
  std::FILE* in_;
  bool terminal_;
  bool echoed_;
};

}  // namespace gedscan
