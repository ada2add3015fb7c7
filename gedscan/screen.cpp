#include "gedscan/screen.h"

#include "common/cp437.h"

namespace gedscan {

void ConsoleScreen::clear() {
  std::fputs("\x1b[H\x1b[2J", out_);
  std::fflush(out_);
}

void ConsoleScreen::put(int row, int col, std::string_view text) {
  // Every byte goes out as its glyph, so no byte of a name can act as a terminal control sequence.
  std::fprintf(out_, "\x1b[%d;%dH%s", row, col, common::cp437_to_utf8(text).c_str());
}

void ConsoleScreen::line(std::string_view text) {
  std::fprintf(out_, "%s\n", common::cp437_to_utf8(text).c_str());
  std::fflush(out_);
}

std::optional<std::string> ConsoleScreen::read_line() {
  std::fflush(out_);
  std::string text;
  bool any = false;
  int c = 0;
  while ((c = std::fgetc(in_)) != EOF) {
    any = true;
    if (c == '\n') break;
    text.push_back(static_cast<char>(c));
  }
  if (!any) return std::nullopt;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

}  // namespace gedscan
