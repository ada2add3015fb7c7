#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "common/types.h"

namespace common {

// What a PEOPLE.KRW record and an INDIVGED.KRW record hold alike about a person, at the same offsets 0 to
// 58 of both: dbbuild copies it from the one into the other unchanged but for the case of the sex.
struct PersonPart {
  NameNumber surname = 0;
  NameNumber given1 = 0;
  NameNumber given2 = 0;
  NameNumber given3 = 0;
  NameNumber title = 0;
  std::uint8_t sex = 0;
  Event birth;
  Event christening;
  Event death;
  Event burial;

  bool operator==(const PersonPart&) const = default;
};

inline constexpr std::size_t kPersonPartSize = 59;

// The person part at the start of a record's bytes.
void encode_person_part(std::span<std::uint8_t> record, const PersonPart& p);
PersonPart decode_person_part(std::span<const std::uint8_t> record);

}  // namespace common
