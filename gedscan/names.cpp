#include "gedscan/names.h"

#include "common/blanks.h"
#include "common/name_entry.h"

namespace gedscan {

common::NameNumber NameTable::add(std::string_view text, NameMode mode) {
  // A zero byte ends a text in NAMES.KRW, so it ends the text here too.
  text = text.substr(0, text.find('\0'));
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

SplitName split_name(std::string_view v, NameTable& names) {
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
  const std::string_view v = value(plac->text);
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
