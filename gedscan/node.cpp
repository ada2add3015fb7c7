#include "gedscan/node.h"

#include <array>

namespace gedscan {
namespace {

std::string_view skip_blanks(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : s.substr(first);
}

// The tag word and the text after it, or nothing when the cross-reference is not closed.
std::string_view after_cross_reference(std::string_view text) {
  text = skip_blanks(text);
  if (!text.starts_with('@')) return text;
  const auto close = text.find('@', 1);
  if (close == std::string_view::npos) return {};
  return skip_blanks(text.substr(close + 1));
}

std::size_t word_length(std::string_view s) {
  std::size_t n = 0;
  while (n < s.size() && static_cast<unsigned char>(s[n]) > ' ') ++n;
  return n;
}

constexpr int kMaxPathTags = 8;

// Depth-first walk along the path tags; `count` carries the matches found so far across branches.
const Node* find_along(const Node& node, const std::array<std::string_view, kMaxPathTags>& tags, int depth,
                       int tag_count, int n, int& count) {
  for (const Node* child = node.first_child; child != nullptr; child = child->next_sibling) {
    if (child->tag != tags[static_cast<std::size_t>(depth)]) continue;
    if (depth + 1 == tag_count) {
      if (++count == n) return child;
    } else if (const Node* found = find_along(*child, tags, depth + 1, tag_count, n, count)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

std::string_view cross_reference(std::string_view text) {
  text = skip_blanks(text);
  if (!text.starts_with('@')) return {};
  const auto close = text.find('@', 1);
  return close == std::string_view::npos ? text : text.substr(0, close + 1);
}

std::string_view tag(std::string_view text) {
  const auto rest = after_cross_reference(text);
  return rest.substr(0, word_length(rest));
}

std::string_view value(std::string_view text) {
  auto rest = after_cross_reference(text);
  rest.remove_prefix(word_length(rest));
  return skip_blanks(rest);
}

const Node* find(const Node& record, std::string_view path, int n) {
  std::array<std::string_view, kMaxPathTags> tags{};
  int tag_count = 0;
  while (true) {
    path = skip_blanks(path);
    if (path.empty() || tag_count == kMaxPathTags) break;
    const auto len = path.find(' ');
    tags[static_cast<std::size_t>(tag_count++)] = path.substr(0, len);
    if (len == std::string_view::npos) break;
    path.remove_prefix(len);
  }
  if (tag_count == 0 || n < 1) return nullptr;
  int count = 0;
  return find_along(record, tags, 0, tag_count, n, count);
}

}  // namespace gedscan
