/*
 * Keeps both files in memory and counts records as the byte length divided by the record size,
 * rounded to the nearest whole number. With 109-byte records, 272 bytes give (272 + 54) / 109 = 2
 * and 273 bytes give 3.
 */
#include "krw/data/database.h"

#include "common/name_entry.h"

namespace krw::data {

Database::Database(std::vector<std::uint8_t> individuals, std::vector<std::uint8_t> names)
    : individuals_(std::move(individuals)), names_(std::move(names)) {
  const auto size = static_cast<long>(individuals_.size());
  const auto record = static_cast<long>(common::kIndividualRecordSize);
  record_count_ = (size + record / 2) / record;
}

IndividualRecord Database::read_record(long n) const {
  // A number outside 1..N reads as a default record.
  if (!valid(n)) return {};
  return common::individual_at(individuals_, n);
}

std::string Database::name_text(long k) const { return common::name_entry_text(names_, k); }

}  // namespace krw::data
