/*
 * Splits a line's text into its cross-reference, tag and value, and finds a record's nodes along a
 * path of tags. Each split first skips an optional "@...@" cross-reference and the blanks and tabs
 * around it. find and find_all share one depth-first walk that follows the path one tag per level.
 * It calls a visitor on each node at the last level, and find stops the walk at its n-th node.
 */
#include "gedscan/node.h"

#include <array>

#include "common/blanks.h"

namespace gedscan {
namespace {

// A tab separates the parts of a line as a blank does.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The tag word and the text after it, or nothing when the cross-reference is not closed.
std::string_view after_cross_reference(std::string_view text) {
  text = common::trim_left(text, " \t");
  if (!text.starts_with('@')) return text;
  const auto close = text.find('@', 1);
  // An unclosed cross-reference gives an empty view, so tag and value are both empty.
  if (close == std::string_view::npos) return {};
  return common::trim_left(text.substr(close + 1), " \t");
}

std::size_t word_length(std::string_view s) {
  std::size_t n = 0;
  while (n < s.size() && static_cast<unsigned char>(s[n]) > ' ') ++n;
  return n;
}

// A path of more than eight tags is cut after the eighth.
constexpr int kMaxPathTags = 8;

struct Path {
  std::array<std::string_view, kMaxPathTags> tags{};
  int count = 0;
};

Path split_path(std::string_view path) {
  Path p;
  while (true) {
    path = common::trim_left(path, " \t");
    if (path.empty() || p.count == kMaxPathTags) break;
    // Tags split on blanks only; leading tabs are skipped above, but a tab between tags stays
    // inside a tag.
    const auto len = path.find(' ');
    p.tags[static_cast<std::size_t>(p.count++)] = path.substr(0, len);
    if (len == std::string_view::npos) break;
    path.remove_prefix(len);
  }
  return p;
}

// Depth-first walk along the path tags, in document order; stops when `visit` returns false.
bool walk(const Node& node, const Path& path, int depth, const std::function<bool(const Node&)>& visit) {
  for (const Node* child = node.first_child; child != nullptr; child = child->next_sibling) {
    if (child->tag != path.tags[static_cast<std::size_t>(depth)]) continue;
    // At the last depth the node is visited, otherwise the walk descends; a false from either ends
    // the whole walk. "BIRT DATE" visits the DATE children of each BIRT in turn.
    if (depth + 1 == path.count ? !visit(*child) : !walk(*child, path, depth + 1, visit)) return false;
  }
  return true;
}

}  // namespace

std::string_view cross_reference(std::string_view text) {
  text = common::trim_left(text, " \t");
  if (!text.starts_with('@')) return {};
  const auto close = text.find('@', 1);
  // Without a closing "@" the whole remaining text counts as the cross-reference.
  return close == std::string_view::npos ? text : text.substr(0, close + 1);
}

std::string_view tag(std::string_view text) {
  const auto rest = after_cross_reference(text);
  return rest.substr(0, word_length(rest));
}

std::string_view value(std::string_view text) {
  auto rest = after_cross_reference(text);
  rest.remove_prefix(word_length(rest));
  return common::trim_left(rest, " \t");
}

std::string_view value_after_first_blank(std::string_view text) {
  auto rest = after_cross_reference(text);
  rest.remove_prefix(word_length(rest));
  // Only one blank or tab is dropped: "NOTE  x" gives " x".
  if (!rest.empty() && is_blank(rest.front())) rest.remove_prefix(1);
  return rest;
}

const Node* find(const Node& record, std::string_view path, int n) {
  const Path p = split_path(path);
  if (p.count == 0 || n < 1) return nullptr;
  const Node* found = nullptr;
  int count = 0;
  walk(record, p, 0, [&](const Node& node) {
    // Each node at the end of the path counts once: for n = 2 the first is passed over and the
    // second is kept, which stops the walk.
    if (++count < n) return true;
    found = &node;
    return false;
  });
  return found;
}

void find_all(const Node& record, std::string_view path, const std::function<void(const Node&)>& visit) {
  const Path p = split_path(path);
  if (p.count == 0) return;
  walk(record, p, 0, [&](const Node& node) {
    visit(node);
    return true;
  });
}

}  // namespace gedscan
