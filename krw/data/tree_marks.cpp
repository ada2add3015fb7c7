/*
 * Reads, changes and stores a tree's marks; record n is character n - 1, and numbers outside the
 * string are read as "N" and never changed.
 */
#include "krw/data/tree_marks.h"

#include "krw/data/item_file.h"

namespace krw::data {

char TreeMarks::mark(long n) const {
  return n >= 1 && n <= static_cast<long>(marks.size()) ? marks[static_cast<std::size_t>(n - 1)] : 'N';
}

void TreeMarks::toggle(long n) {
  if (n < 1 || n > static_cast<long>(marks.size())) return;
  char& m = marks[static_cast<std::size_t>(n - 1)];
  // Any character other than 'Y' becomes 'Y'.
  m = m == 'Y' ? 'N' : 'Y';
}

std::string format_tree_file(const TreeMarks& tree) {
  return std::to_string(tree.start) + "\r\n" + quoted_item(tree.marks) + "\r\n";
}

std::optional<TreeMarks> parse_tree_file(std::string_view bytes, long record_count) {
  ItemReader in(bytes);
  const auto start = in.number();
  const auto marks = in.text();
  // The length of the marks is not checked against record_count.
  if (!start || !marks || *start < 1 || *start > record_count) return std::nullopt;
  return TreeMarks{*start, *marks};
}

}  // namespace krw::data
