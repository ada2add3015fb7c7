/*
 * Drives a terminal that can place the cursor through its terminfo strings over stdio streams,
 * showing CP437 text as UTF-8 glyphs. open_plain_console picks this console only when standard
 * output has such an entry; otherwise it falls back to TextConsole on the standard streams.
 */
#include "platform/terminal_console.h"

#include <unistd.h>

#include <iostream>

#include "common/cp437.h"

namespace platform {

void TerminalConsole::clear() {
  std::fputs(terminfo_.clear_all.c_str(), out_);
  std::fflush(out_);
}

void TerminalConsole::put(int row, int col, std::string_view text) {
  std::fputs(terminfo_.cursor_to(row, col).c_str(), out_);
  // Does not flush; the text waits in the stream until a later call that flushes it.
  std::fputs(common::cp437_to_utf8(text).c_str(), out_);
}

void TerminalConsole::redraw_line(std::string_view text) {
  std::fputs(terminfo_.line_start.c_str(), out_);
  std::fputs(common::cp437_to_utf8(text).c_str(), out_);
  std::fputs(terminfo_.erase_to_end.c_str(), out_);
  std::fflush(out_);
}

void TerminalConsole::line(std::string_view text) {
  std::fputs(common::cp437_to_utf8(text).c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

std::optional<std::string> TerminalConsole::read_line() {
  // Flushes first, so that any prompt shows before the read blocks.
  std::fflush(out_);
  std::string text;
  bool any = false;
  // `any` lets an empty line before the end return an empty string, so only an end with nothing
  // read returns nothing. A last line without a newline is still returned.
  for (int c = 0; (c = std::fgetc(in_)) != EOF;) {
    any = true;
    if (c == '\n') break;
    text.push_back(static_cast<char>(c));
  }
  if (!any) return std::nullopt;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

std::unique_ptr<PlainConsole> open_plain_console() {
  if (auto terminfo = Terminfo::load(STDOUT_FILENO)) {
    return std::make_unique<TerminalConsole>(std::move(*terminfo), stdout, stdin,
                                             ::isatty(STDIN_FILENO) != 0);
  }
  return std::make_unique<TextConsole>(std::cout, &std::cin);
}

}  // namespace platform
