#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/individual_record.h"
#include "krw/data/database.h"
#include "krw/data/tables.h"

namespace krw::browse {

// The list shows two-digit child numbers, so a family shows at most 99 children.
inline constexpr int kMaxChildren = 99;

// A child line: number, name, years and the child's own page between braces, 56 characters. The command
// loop reads the page back from the line, at kChildPageOffset.
inline constexpr std::size_t kChildNumberWidth = 2;
inline constexpr std::size_t kChildNameWidth = 33;
inline constexpr std::size_t kPageNumberWidth = 5;
inline constexpr std::size_t kChildPageOffset = kChildNumberWidth + 1 + kChildNameWidth + 2 + 4 + 2 + 4 + 2;

// What a family page shows, made from the database and its tables alone.
struct PageState {
  common::IndividualRecord husband;
  common::IndividualRecord wife;
  common::IndividualRecord husband_father;
  common::IndividualRecord husband_mother;
  common::IndividualRecord wife_father;
  common::IndividualRecord wife_mother;
  // The partners' record numbers; 0 for a partner the page has not got.
  long husband_number = 0;
  long wife_number = 0;
  // The pages shown beside the partners' parents and for their other marriages; nothing where the page
  // shows none.
  std::optional<long> husband_parents_page;
  std::optional<long> wife_parents_page;
  std::optional<long> husband_other_page;
  std::optional<long> wife_other_page;
  // One entry per child, in list order.
  std::vector<std::string> child_lines;
  std::vector<long> child_records;
  // The first of the children in the five rows of the list.
  int child_top = 1;

  int child_count() const { return static_cast<int>(child_lines.size()); }
};

// The family page `page`; empty for a number that is no page.
PageState load_page(const data::Database& db, const data::Tables& tables, long page);

// A page number as the page shows it, right-aligned in its field: 0 for blanks or anything but a number.
long page_number_in(std::string_view field);

// The child's own page in a child line; 0 when the line shows none.
long child_own_page(std::string_view child_line);

}  // namespace krw::browse
