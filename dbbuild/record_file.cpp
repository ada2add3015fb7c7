/*
 * Records are numbered from 1: reads outside 1..size share one all-zero record, and at grows the
 * file to reach n.
 */
#include "dbbuild/record_file.h"

namespace dbbuild {

const common::IndividualRecord& RecordFile::read(int n) const {
  static const common::IndividualRecord unwritten{};
  if (n < 1 || n > size()) return unwritten;
  return records_[static_cast<std::size_t>(n - 1)];
}

common::IndividualRecord& RecordFile::at(int n) {
  if (n > size()) resize(n);
  return records_[static_cast<std::size_t>(n - 1)];
}

}  // namespace dbbuild
