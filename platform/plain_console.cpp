/*
 * Writes lines to a stream as UTF-8 glyphs, flushed each time, and reads lines from an optional
 * stream.
 */
#include "platform/plain_console.h"

#include "common/cp437.h"

namespace platform {

void TextConsole::line(std::string_view text) { out_ << common::cp437_to_utf8(text) << '\n' << std::flush; }

std::optional<std::string> TextConsole::read_line() {
  out_.flush();
  std::string text;
  if (in_ == nullptr || !std::getline(*in_, text)) return std::nullopt;
  // Drops the carriage return of a CRLF line end.
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

}  // namespace platform
