#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace common {

// What a reader of a whole INDIVGED.KRW image could trip over: a length that is not whole records or more
// records than a record number can name, a link outside 0..N, a collapse link outside -N..N, index ranks
// that are not a permutation of 1..N. Empty when there is nothing.
std::vector<std::string> range_problems(std::span<const std::uint8_t> file);

// The range problems and every broken link rule of a database built from consistent intermediate files
// of `people` individuals: first records, chains of other marriages, couples, children and their fathers,
// collapse pairs, added records after the first records and collapse copies last. At most the first 1000
// problems are given, and the time taken grows with the file, never faster, however its links run.
std::vector<std::string> link_problems(std::span<const std::uint8_t> file, int people);

// The same for a database alone, whose number of first records is not known (krw has no PEOPLE.KRW):
// the first records are taken to be the records before the first one that cannot be a first record (one
// that names another record as its main record, or a collapse copy). That is never fewer than the true
// number, so a sound database is never reported; added spouses right after the first records are taken
// for first records, for which the rules check a little less.
std::vector<std::string> link_problems(std::span<const std::uint8_t> file);

}  // namespace common
