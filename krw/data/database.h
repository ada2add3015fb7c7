#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/individual_record.h"

namespace krw::data {

using common::IndividualRecord;

// The name the title page gives the database.
inline constexpr std::string_view kDatabaseName = "indivged";

// The two database files as krw reads them: INDIVGED.KRW and NAMES.KRW, read-only. They are read whole at
// start-up (3.5 MB at the most) instead of record by record from open files: nothing changes them while
// krw runs, so every read gives what the file holds, without a disk access per record. Every read is
// checked: a record number outside 1..N reads as an all-zero record, a name number outside the file as
// empty text, so a damaged file cannot lead a reader astray.
class Database {
 public:
  Database() = default;
  Database(std::vector<std::uint8_t> individuals, std::vector<std::uint8_t> names);

  // The file length / 109, rounded to the nearest whole number (a part record counts from 55 bytes on).
  long record_count() const { return record_count_; }
  bool valid(long n) const { return n >= 1 && n <= record_count_; }
  // Record n as stored; a part record is completed with zero bytes.
  IndividualRecord read_record(long n) const;
  std::string name_text(long k) const;

 private:
  std::vector<std::uint8_t> individuals_;
  std::vector<std::uint8_t> names_;
  long record_count_ = 0;
};

}  // namespace krw::data
