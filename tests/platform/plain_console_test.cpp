/*
 * Tests the console back ends. Terminfo is loaded only for a terminal that can place the cursor.
 * TerminalConsole writes through its terminfo strings and shows every byte as a glyph. TextConsole
 * handles unpositioned line input and output in UTF-8.
 */
#include "platform/plain_console.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "platform/terminal_console.h"
#include "platform/terminfo.h"

namespace platform {
namespace {

// A pseudo-terminal of the given type, as a user's terminal looks to the programs.
class PseudoTerminal {
 public:
  // Sets TERM for the test and opens a pty pair. The old TERM is kept so the destructor can
  // restore it, or unset it when there was none.
  explicit PseudoTerminal(const char* type) {
    const char* old = ::getenv("TERM");
    if (old != nullptr) old_type_ = old;
    ::setenv("TERM", type, 1);
    EXPECT_EQ(::openpty(&controller_, &terminal_, nullptr, nullptr, nullptr), 0);
  }
  ~PseudoTerminal() {
    ::close(controller_);
    ::close(terminal_);
    if (old_type_.empty()) {
      ::unsetenv("TERM");
    } else {
      ::setenv("TERM", old_type_.c_str(), 1);
    }
  }
  // The terminal side of the pty, the end a program sees as its terminal.
  int fd() const { return terminal_; }

 private:
  int controller_ = -1;
  int terminal_ = -1;
  std::string old_type_;
};

// Flushes first so buffered output reaches the file before it is rewound and read back whole.
std::string written(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int c = 0; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

TEST(Terminfo, OnlyATerminalThatCanPlaceTheCursorIsPositioned) {
  {
    PseudoTerminal xterm("xterm");
    const auto t = Terminfo::load(xterm.fd());
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->cursor_to(9, 20), "\x1b[9;20H");
    EXPECT_EQ(t->clear_all, "\x1b[H\x1b[2J");
  }
  PseudoTerminal dumb("dumb");
  // A dumb terminal cannot place the cursor, and a regular file is not a terminal, so both give
  // nullopt.
  EXPECT_FALSE(Terminfo::load(dumb.fd()).has_value());
  std::FILE* file = std::tmpfile();
  EXPECT_FALSE(Terminfo::load(::fileno(file)).has_value());
  std::fclose(file);
}

// Names come from GEDCOM files: whatever bytes they hold must show as glyphs, never act on the terminal.
TEST(TerminalConsole, PlacesTextAndShowsEveryByteAsItsGlyph) {
  Terminfo t;
  t.clear_all = "<clear>";
  t.line_start = "<cr>";
  t.erase_to_end = "<el>";
  // put(3, 5) prints <2,4>, so put takes positions counted from 1 and fills the format with
  // positions counted from 0.
  t.move_format = "<%p1%d,%p2%d>";
  std::FILE* out = std::tmpfile();
  TerminalConsole console(t, out, stdin, true);
  EXPECT_TRUE(console.positioned());
  console.clear();
  console.put(3, 5, "Ann\x1b]0;x\x07");
  console.redraw_line("  12");
  console.line("M\x81ller");
  // ESC shows as ←, BEL as • and 0x81 as ü. redraw_line returns to the line start, writes its
  // text, then erases to the end of the line.
  EXPECT_EQ(written(out), "<clear><2,4>Ann\u2190]0;x\u2022<cr>  12<el>M\u00fcller\n");
  std::fclose(out);
}

TEST(TextConsole, WritesLinesInUtf8AndReadsLinesWithoutTheirEnds) {
  std::ostringstream out;
  std::istringstream in("family.ged\r\nlast");
  TextConsole console(out, &in);
  EXPECT_FALSE(console.positioned());
  console.put(1, 1, "not shown");
  console.redraw_line("not shown");
  // put and redraw_line write nothing here. 0xA1 becomes í and ESC becomes ←.
  console.line("Zeln\xA1\x1b");
  EXPECT_EQ(out.str(), "Zeln\u00ed\u2190\n");
  // read_line strips the CR LF and returns nullopt at end of input.
  EXPECT_EQ(console.read_line(), "family.ged");
  EXPECT_EQ(console.read_line(), "last");
  EXPECT_EQ(console.read_line(), std::nullopt);
}

}  // namespace
}  // namespace platform
