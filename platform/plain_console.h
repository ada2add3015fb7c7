#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

// The console of the programs that report their progress as text (gedscan, dbbuild). On a terminal that
// can place the cursor, text goes to a row and column; otherwise it comes out line after line, as a pipe
// or a log takes it. Texts are code page 437, and every byte shows as its glyph, so that no byte of a name
// can act as a terminal control.
class PlainConsole {
 public:
  virtual ~PlainConsole() = default;

  // True when text can be placed at a row and column; the three calls below work only then.
  virtual bool positioned() const = 0;
  virtual void clear() = 0;
  // At a 1-based row and column.
  virtual void put(int row, int col, std::string_view text) = 0;
  // Over the whole line the cursor is on, the cursor left after the text (a counter redrawn in place).
  virtual void redraw_line(std::string_view text) = 0;

  // A line of its own: after the cursor on a positioned console, else as the next plain line.
  virtual void line(std::string_view text) = 0;
  // A line typed or piped in, without its line end; nothing at the end of the input.
  virtual std::optional<std::string> read_line() = 0;
  // Whether what read_line takes in already shows (typed on a terminal, which echoes it).
  virtual bool input_echoed() const = 0;
};

// Plain lines to a stream, read from a stream: a pipe, a log, a test.
class TextConsole : public PlainConsole {
 public:
  explicit TextConsole(std::ostream& out, std::istream* in = nullptr) : out_(out), in_(in) {}

  bool positioned() const override { return false; }
  void clear() override {}
  void put(int, int, std::string_view) override {}
  void redraw_line(std::string_view) override {}
  void line(std::string_view text) override;
  std::optional<std::string> read_line() override;
  bool input_echoed() const override { return false; }

 private:
  std::ostream& out_;
  std::istream* in_;
};

}  // namespace platform
