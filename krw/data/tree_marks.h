#pragma once

#include <optional>
#include <string>
#include <string_view>

// The tree a person marks out in the database: where it starts and the people at whom it ends.
namespace krw::data {

struct TreeMarks {
  // The tree's start person.
  long start = 1;
  // One mark per record, character n - 1 for record n: "Y" ends the tree there, "N" does not.
  std::string marks;

  // No marks and record 1 as the start, for a database of `record_count` records.
  static TreeMarks none(long record_count) {
    return {1, std::string(static_cast<std::size_t>(record_count), 'N')};
  }
  // Record n's mark; "N" for a record the marks do not reach.
  char mark(long n) const;
  bool marked(long n) const { return mark(n) != 'N'; }
  // Sets or clears record n's mark; nothing for a record the marks do not reach.
  void toggle(long n);

  bool operator==(const TreeMarks&) const = default;
};

// A tree file: the start person on line 1, the marks in quotes on line 2.
std::string format_tree_file(const TreeMarks& tree);
// Nothing when the bytes are not a tree file of a database of `record_count` records: the start person
// must be one of its records.
std::optional<TreeMarks> parse_tree_file(std::string_view bytes, long record_count);

}  // namespace krw::data
