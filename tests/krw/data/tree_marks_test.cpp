/*
 * Checks that parse_tree_file reads a count and a mark string, quoted or not. It rejects counts
 * outside 1 to the given total, a missing or unclosed string, and a count that is not a number. It
 * also checks that format_tree_file writes text that parses back to the same marks.
 */
#include "krw/data/tree_marks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace krw::data {
namespace {

TEST(TreeMarking, TreeFilesAreReadItemByItem) {
  const std::pair<std::string, std::optional<TreeMarks>> cases[] = {
      {"4\r\n\"NYNNN\"\r\n", TreeMarks{4, "NYNNN"}},
      {"4\nNYNNN\n", TreeMarks{4, "NYNNN"}},  // unquoted and with bare line feeds, as hand-made files come
      {"0\r\n\"NNNNN\"\r\n", std::nullopt},
      {"-2\r\n\"NNNNN\"\r\n", std::nullopt},
      {"6\r\n\"NNNNN\"\r\n", std::nullopt},
      {"4\r\n\"NNNNN", std::nullopt},
      {"4\r\n", std::nullopt},
      {"four\r\n\"NNNNN\"\r\n", std::nullopt},
  };
  for (const auto& [bytes, tree] : cases) EXPECT_EQ(parse_tree_file(bytes, 5), tree) << bytes;
  const TreeMarks tree{5, "NNYNY"};
  EXPECT_EQ(parse_tree_file(format_tree_file(tree), 5), tree);
}

}  // namespace
}  // namespace krw::data
