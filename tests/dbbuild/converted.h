#pragma once

#include <string>
#include <vector>

#include "common/individual_record.h"
#include "dbbuild/collapse.h"
#include "dbbuild/intermediate_files.h"

namespace dbbuild::testing {

// A conversion in memory: what the screen showed and the records of the database, when there is one.
struct Converted {
  bool ok = false;
  std::string screen;
  std::vector<std::uint8_t> bytes;
  std::vector<common::IndividualRecord> records;

  const common::IndividualRecord& operator[](int r) const {
    return records.at(static_cast<std::size_t>(r - 1));
  }
  int size() const { return static_cast<int>(records.size()); }
  // The children of record r's marriage: first_child, then next_sibling in turn.
  std::vector<int> children(int r) const;
  // Record r's person's records: main_record, then other_marriage in turn.
  std::vector<int> marriages(int r) const;
  // The records in index order.
  std::vector<int> index() const;
};

Converted convert(const IntermediateFiles& files,
                  CollapseRestart restart = CollapseRestart::from_last_unchanged_visit);

}  // namespace dbbuild::testing
