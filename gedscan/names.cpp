#include "gedscan/names.h"

#include "common/blanks.h"
#include "common/name_entry.h"

namespace gedscan {
namespace {

// A value as NAMES.KRW may hold it. krw shows and prints every byte of a name, so no control byte may
// reach the file: a line end inside the value (a line joined to the one before, or a continuation with its
// "+") and a tab become a blank, as they separate words; other control bytes but the zero byte become
// "?". A zero byte ends a text in NAMES.KRW, so it ends a name part here too (NameTable::add).
std::string entry_text(std::string_view v) {
  std::string out;
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto c = static_cast<unsigned char>(v[i]);
    if (c == '\n' || c == '\r') {
      if (i + 1 < v.size() && v[i + 1] == '+') ++i;
      out += ' ';
    } else if (c == '\t') {
      out += ' ';
    } else if ((c < 0x20 && c != 0) || c == 0x7F) {
      out += '?';
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

common::NameNumber NameTable::add(std::string_view value, NameMode mode) {
  const std::string cleaned = entry_text(value.substr(0, value.find('\0')));
  std::string_view text = cleaned;
  std::string copied;
  if (mode == NameMode::place) {
    text = common::trim_left(text);
    for (std::size_t i = 0; i < text.size() && text[i] != ',' && copied.size() < common::kNameTextMax; ++i) {
      copied += text[i];
    }
  } else {
    for (std::size_t i = 0;
         i < text.size() && text[i] != '/' && text[i] != ' ' && copied.size() < common::kNameTextMax; ++i) {
      const char c = text[i];
      copied += c == '\\' ? '/' : c == '_' ? ' ' : c;
    }
  }
  if (copied.empty()) return 0;
  // Name numbers are 16-bit and signed: one entry more could not be addressed.
  if (count_ == common::kMaxRecords) {
    overflowed_ = true;
    return 0;
  }
  const auto entry = common::encode_name_entry(copied);
  bytes_.insert(bytes_.end(), entry.begin(), entry.end());
  return static_cast<common::NameNumber>(++count_);
}

SplitName split_name(std::string_view name_value, NameTable& names) {
  const std::string cleaned = entry_text(name_value);
  const std::string_view v = cleaned;
  SplitName out;
  std::size_t p = 0;
  const auto at = [&](std::size_t i) { return i < v.size() ? v[i] : '\0'; };
  common::NameNumber* given[] = {&out.given1, &out.given2, &out.given3};
  for (int word = 0; word < 3; ++word) {
    const char c = at(p);
    if (p < v.size() && c != ' ' && c != '/') {
      *given[word] = names.add(v.substr(p), NameMode::name);
      if (word == 2) break;  // the third given name ends the given names where it starts
      auto next = v.find(' ', p);
      if (next == std::string_view::npos) next = v.find('/', p);
      p = next == std::string_view::npos ? v.size() : next;
    }
    if (word < 2 && at(p) == ' ') ++p;
  }
  for (std::size_t i = p; i < v.size(); ++i) {
    if (v[i] != '/') continue;
    ++out.slashes;
    if (at(i + 1) == '/') ++out.double_slashes;
  }
  if (out.slashes > 0 && out.slashes % 2 == 0) {
    out.surname = names.add(v.substr(v.find('/', p) + 1), NameMode::name);
  }
  return out;
}

common::Place add_place(const Node* plac, NameTable& names) {
  common::Place place;
  if (plac == nullptr) return place;
  const std::string cleaned = entry_text(value(plac->text));
  const std::string_view v = cleaned;
  place.level[0] = names.add(v, NameMode::place);
  std::size_t from = 0;
  for (std::size_t level = 1; level < 4; ++level) {
    const auto comma = v.find(',', from);
    if (comma == std::string_view::npos) break;
    place.level[level] = names.add(v.substr(comma + 1), NameMode::place);
    from = comma + 1;
  }
  return place;
}

}  // namespace gedscan
