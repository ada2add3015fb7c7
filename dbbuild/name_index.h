#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/individual_record.h"
#include "dbbuild/record_file.h"
#include "dbbuild/screen.h"

namespace dbbuild {

// The index key of a record: surname, given name (each "ZZZ" when empty), second given name, title, in
// capitals, then the birth year ("0" when there is none).
std::string index_key(const common::IndividualRecord& record, std::span<const std::uint8_t> names);

// 1 to 26 for a key beginning with "A" to "Z"; 27 for anything else, which sorts after "Z".
int index_bucket(const std::string& key);

// The records in index order, as inserting them one after the other into the sorted list places them;
// keys[r - 1] is the key of record r. `placed` is told each record number as it is placed.
std::vector<int> index_order(const std::vector<std::string>& keys, const std::function<void(int)>& placed);

// Writes every record's index_rank, showing the progress line.
void write_index_ranks(RecordFile& file, std::span<const std::uint8_t> names, Screen& screen);

}  // namespace dbbuild
