/*
 * Parses the item files with a single cursor, at_, over bytes the reader only views, so they must
 * outlive it. text and number each skip blanks, read one item and then let end_item consume the
 * separator. The first fault is kept in error_, and every later read returns nothing at once, so a
 * caller can read a whole file and check error() once.
 */
#include "krw/data/item_file.h"

#include "common/blanks.h"
#include "common/number_text.h"

namespace krw::data {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void ItemReader::skip_blanks() {
  while (at_ < bytes_.size() && is_blank(bytes_[at_])) ++at_;
}

void ItemReader::note(std::string message) {
  if (error_.empty()) error_ = std::move(message);
}

bool ItemReader::end_item() {
  skip_blanks();
  // The file's end also ends an item, so the last item needs no line end.
  if (at_ == bytes_.size()) return true;
  if (bytes_[at_] == ',') {
    ++at_;
    return true;
  }
  // CR LF, a lone CR or a lone LF each count as one separator.
  if (bytes_[at_] == '\r') {
    ++at_;
    if (at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
    return true;
  }
  if (bytes_[at_] == '\n') {
    ++at_;
    return true;
  }
  note("something follows an item where a comma or a line end belongs");
  return false;
}

bool ItemReader::at_end() const {
  for (std::size_t i = at_; i < bytes_.size(); ++i) {
    // 0x1A is the DOS end-of-file mark.
    if (!is_blank(bytes_[i]) && !is_line_end(bytes_[i]) && bytes_[i] != '\x1A') return false;
  }
  return true;
}

std::optional<std::string> ItemReader::text() {
  if (!error_.empty()) return std::nullopt;
  skip_blanks();
  if (at_ == bytes_.size()) {
    note("the file ends too early");
    return std::nullopt;
  }
  std::string value;
  if (bytes_[at_] == '"') {
    // A quoted text runs to the next quote, so it may hold commas and line ends but never a quote:
    // there is no escape.
    const std::size_t close = bytes_.find('"', at_ + 1);
    if (close == std::string_view::npos) {
      note("a quoted text has no closing quote");
      return std::nullopt;
    }
    value = std::string(bytes_.substr(at_ + 1, close - at_ - 1));
    at_ = close + 1;
  } else {
    const std::size_t start = at_;
    while (at_ < bytes_.size() && bytes_[at_] != ',' && !is_line_end(bytes_[at_])) ++at_;
    value = std::string(bytes_.substr(start, at_ - start));
    // Only trailing blanks are cut here; leading ones were skipped before the item.
    value = std::string(common::trim_right(value, " \t"));
    if (value.find('"') != std::string::npos) {
      note("a text holds a stray quote");
      return std::nullopt;
    }
  }
  if (!end_item()) return std::nullopt;
  return value;
}

std::optional<int> ItemReader::number() {
  if (!error_.empty()) return std::nullopt;
  skip_blanks();
  if (at_ == bytes_.size()) {
    note("the file ends too early");
    return std::nullopt;
  }
  const auto read = common::leading_number(bytes_.substr(at_), "");
  // The cursor moves past whatever was read even when no digits were found; the fault is kept
  // either way.
  at_ += read.end;
  if (read.digits == 0) {
    note("a number is missing");
    return std::nullopt;
  }
  const long value = read.value;
  // The signed 16-bit range: for example, 40000 is refused.
  if (value < -32768 || value > 32767) {
    note("a number does not fit 16 bits");
    return std::nullopt;
  }
  if (!end_item()) return std::nullopt;
  return static_cast<int>(value);
}

std::string quoted_item(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool can_be_item(std::string_view text) { return text.find('"') == std::string_view::npos; }

}  // namespace krw::data
