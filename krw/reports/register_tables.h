#pragma once

#include <cstdint>
#include <vector>

namespace krw::reports {

// The register number and the generation of every record in the last register printed, which the
// register's index reads. The session keeps them; the register's options screen fills them and drops them
// when it is left.
struct RegisterTables {
  // Index = record number 1..N. Number 0: not in the register; +n: the record has number n and children
  // (it gets a paragraph of its own); -n: number n, no children.
  std::vector<std::int16_t> number;
  std::vector<std::int16_t> generation;

  bool empty() const { return number.empty(); }
  long record_count() const { return number.empty() ? 0 : static_cast<long>(number.size()) - 1; }
  bool inside(long r) const { return r >= 1 && r <= record_count(); }
  int number_of(long r) const { return inside(r) ? number[static_cast<std::size_t>(r)] : 0; }
  int generation_of(long r) const { return inside(r) ? generation[static_cast<std::size_t>(r)] : 0; }
  void set(long r, int register_number, int register_generation) {
    if (!inside(r)) return;
    number[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(register_number);
    generation[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(register_generation);
  }
  // All records out of the register, for a database of `record_count` records.
  void reset(long record_count) {
    number.assign(static_cast<std::size_t>(record_count) + 1, 0);
    generation.assign(static_cast<std::size_t>(record_count) + 1, 0);
  }
  void clear() {
    number.clear();
    generation.clear();
  }
};

}  // namespace krw::reports
