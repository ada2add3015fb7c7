#pragma once

#include <cstddef>
#include <vector>

#include "krw/data/database.h"
#include "krw/data/tables.h"
#include "krw/reports/register_tables.h"

namespace krw::reports {

// Register numbers and generations are kept in 16 bits.
inline constexpr int kMaxRegisterNumber = 32767;

// One record of a child's chain of marriages in its parent's list of children.
struct RegisterEntry {
  long record = 0;
  int number = 0;
  // Marked "+" in the list; the record gets a paragraph of its own in the next generation.
  bool has_children = false;
};

// A person's paragraph: the record, its number and the children it lists.
struct RegisterParagraph {
  long record = 0;
  int number = 0;
  std::vector<RegisterEntry> children;
};

struct RegisterGeneration {
  int generation = 0;
  std::vector<RegisterParagraph> paragraphs;
};

// The numbering of a register, worked out whole before a line of it is printed, so that a register too
// large for its 16-bit numbers is refused before anything half-numbered reaches the paper.
struct RegisterPlan {
  long root = 0;
  // In printing order. The last generation may hold no paragraph (its people have no children).
  std::vector<RegisterGeneration> generations;
  // A number or a generation beyond 16 bits was needed; the plan stops there and must not be printed.
  bool too_large = false;

  std::size_t paragraph_count() const;
  // The register tables as they stand once the first `paragraphs` paragraphs are printed: the root and
  // every child entry of those paragraphs, for a database of `record_count` records.
  RegisterTables tables(long record_count, std::size_t paragraphs) const;
};

// The register of the descendants of `root`. Each person's links are read with the collapse partner's
// merged in (as the family page reads records), so that a person split by the collapse pass keeps the
// spouse and children of the collapse copy. Every child in a list takes the next number; a record that
// has a number already keeps it, so a person reached twice is numbered once and the second time uses up
// a number without an entry. Takes time in proportion to the records and entries of the register.
RegisterPlan plan_register(const data::Database& db, const data::Tables& t, long root);

}  // namespace krw::reports
