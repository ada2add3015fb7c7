#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "krw/family_page.h"

namespace krw {

// The "T" command of the command loop: the tree's start person, the marks that end the tree at people of
// the current page, and saving and loading them in a tree file named by the person (relative to
// `folder`).
void tree_command(Browser& b, const std::filesystem::path& folder);

// A tree file: the start person on line 1, the marks in quotes on line 2.
struct TreeFile {
  long start = 1;
  std::string marks;
  bool operator==(const TreeFile&) const = default;
};

std::string format_tree_file(const TreeFile& tree);
// Nothing when the bytes are not a tree file of a database of `record_count` records: the start person
// must be one of its records.
std::optional<TreeFile> parse_tree_file(std::string_view bytes, long record_count);

}  // namespace krw
