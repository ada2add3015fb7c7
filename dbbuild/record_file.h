#pragma once

#include <string_view>
#include <vector>

#include "common/individual_record.h"
#include "common/types.h"

namespace dbbuild {

// INDIVGED.KRW while it is being built, held in memory and written to disk only once it is complete.
// Records are read and rewritten by number as on disk: a record that has not been written yet reads as
// an all-zero record.
class RecordFile {
 public:
  const common::IndividualRecord& read(int n) const;
  // Record n for changing in place; the file grows to hold it.
  common::IndividualRecord& at(int n);
  void write(int n, const common::IndividualRecord& record) { at(n) = record; }
  int size() const { return static_cast<int>(records_.size()); }
  void resize(int n) { records_.resize(static_cast<std::size_t>(n)); }
  const std::vector<common::IndividualRecord>& records() const { return records_; }

 private:
  std::vector<common::IndividualRecord> records_;
};

inline constexpr std::string_view kTooManyRecords =
    "Unable to continue conversion process - INDIVGED.KRW cannot hold more than 32767 records.";

// A record number for a file field; callers keep every number within 0..kMaxRecords.
inline common::RecordNumber record_field(int n) { return static_cast<common::RecordNumber>(n); }

}  // namespace dbbuild
