#pragma once

#include <cstdint>
#include <span>

#include "dbbuild/record_file.h"
#include "dbbuild/screen.h"

namespace dbbuild {

// Where the walk starts again after a collapse. The walk is deterministic, so the next round goes the
// same way as the last one until it reads a link that the split changed; it can take up the last round's
// state at the visit before that read instead of walking again from record 1. Both give the same file.
enum class CollapseRestart { from_record_1, from_last_unchanged_visit };

// Walks the family from record 1 and splits each person reached along two lines of descent into a split
// record and a collapse copy (added at the end of the file), round after round until a round finds
// nothing. Shows each collapse. false, with its message shown, when a collapse comes back after its
// split or INDIVGED.KRW cannot hold another record.
bool remove_pedigree_collapses(RecordFile& file, std::span<const std::uint8_t> names, Screen& screen,
                               CollapseRestart restart);

}  // namespace dbbuild
