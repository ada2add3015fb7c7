#pragma once

#include <cstdint>
#include <vector>

#include "krw/data/database.h"

namespace krw::data {

// A table of 16-bit values indexed by record number 1..N. Reading outside 1..N gives 0 and writing
// there does nothing, so links from a damaged file never reach outside the table.
class RecordTable {
 public:
  RecordTable() = default;
  explicit RecordTable(long record_count) : values_(static_cast<std::size_t>(record_count) + 1, 0) {}

  std::int16_t operator[](long n) const { return inside(n) ? values_[static_cast<std::size_t>(n)] : 0; }
  void set(long n, std::int16_t value) {
    if (inside(n)) values_[static_cast<std::size_t>(n)] = value;
  }
  long size() const { return static_cast<long>(values_.size()) - 1; }

 private:
  bool inside(long n) const { return n >= 1 && n < static_cast<long>(values_.size()); }
  std::vector<std::int16_t> values_;
};

// What krw builds from the database once at start-up: the family page of every record and the links of
// every record, so that walks need no further reads.
struct Tables {
  long record_count = 0;
  RecordTable page_table;
  RecordTable father_table;
  RecordTable spouse_table;
  RecordTable main_record_table;
  RecordTable other_marriage_table;
  RecordTable next_sibling_table;
  RecordTable first_child_table;
  int first_page = 1;
  int last_page = 0;
  // The lowest record of each page (index 1..last_page), 0 when a damaged file left a page without one.
  std::vector<long> page_record;

  // The lowest record number on the page, or 0.
  long first_record_of_page(long page) const {
    return page >= 1 && page <= last_page ? page_record[static_cast<std::size_t>(page)] : 0;
  }
};

Tables build_tables(const Database& db);

// The record as the screens and reports see it: a collapse copy takes the parents and siblings of its
// split record, and a split record the marriage and children of its copy.
IndividualRecord fetch_record(const Database& db, long n);

}  // namespace krw::data
