#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/person_part.h"
#include "common/types.h"

// The two record files that gedscan hands to dbbuild: PEOPLE.KRW (one record per INDI record) and
// MARRIAGE.KRW (one record per FAM record).
namespace common {

inline constexpr std::size_t kPersonRecordSize = 65;
inline constexpr std::size_t kMarriageRecordSize = 22;

struct PersonRecord : PersonPart {
  // PEOPLE number of the child listed before this one in the same family; 0 = none.
  std::int16_t next_sibling = 0;
  // MARRIAGE number of the first family naming this person as HUSB or WIFE; 0 = none.
  std::int16_t first_family = 0;
  // MARRIAGE number of the family listing this person as CHIL (the last such); 0 = none.
  std::int16_t child_of = 0;

  bool operator==(const PersonRecord&) const = default;
};

struct MarriageRecord {
  std::int16_t husband = 0;
  std::int16_t wife = 0;
  // PEOPLE number of the last CHIL; the others follow through PersonRecord::next_sibling.
  std::int16_t first_child = 0;
  Event marriage;
  std::int16_t husband_next_family = 0;
  std::int16_t wife_next_family = 0;

  bool operator==(const MarriageRecord&) const = default;
};

using PersonBytes = std::array<std::uint8_t, kPersonRecordSize>;
using MarriageBytes = std::array<std::uint8_t, kMarriageRecordSize>;

PersonBytes encode_person(const PersonRecord& r);
PersonRecord decode_person(std::span<const std::uint8_t, kPersonRecordSize> b);
MarriageBytes encode_marriage(const MarriageRecord& r);
MarriageRecord decode_marriage(std::span<const std::uint8_t, kMarriageRecordSize> b);

std::vector<std::uint8_t> encode_people_file(std::span<const PersonRecord> records);
std::vector<std::uint8_t> encode_marriage_file(std::span<const MarriageRecord> records);
// Whole records only: a trailing part record is not returned (the caller decides what it means).
std::vector<PersonRecord> decode_people_file(std::span<const std::uint8_t> file);
std::vector<MarriageRecord> decode_marriage_file(std::span<const std::uint8_t> file);

}  // namespace common
