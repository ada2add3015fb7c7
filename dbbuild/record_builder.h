#pragma once

#include <optional>

#include "dbbuild/intermediate_files.h"
#include "dbbuild/record_file.h"

namespace dbbuild {

// Records the families will add after the people's first records: one for each missing partner and one
// for each partner who already has a record from an earlier family (or from the other part of the same
// family). Shown to the user before building; build_records adds exactly these.
int count_added_records(const IntermediateFiles& files);

struct BuiltRecords {
  RecordFile file;
  // The next free record number: the file holds records 1 to next - 1.
  int next = 1;
};

// One record for each person in each marriage, added partners, the fathers of added records and the
// children in the order of the family. Files must be free of damage (find_damage). Nothing when the
// records would not fit in INDIVGED.KRW.
std::optional<BuiltRecords> build_records(const IntermediateFiles& files);

}  // namespace dbbuild
