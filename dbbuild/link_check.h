#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dbbuild {

// What a reader of a whole INDIVGED.KRW image could trip over: a length that is not whole records or more
// records than a record number can name, a link outside 0..N, a collapse link outside -N..N, index ranks
// that are not a permutation of 1..N. Empty when there is nothing.
std::vector<std::string> range_problems(std::span<const std::uint8_t> file);

// The range problems and every broken link rule of a database built from consistent intermediate files
// of `people` individuals: first records, chains of other marriages, couples, children and their fathers,
// collapse pairs, added records after the first records and collapse copies last.
std::vector<std::string> link_problems(std::span<const std::uint8_t> file, int people);

}  // namespace dbbuild
