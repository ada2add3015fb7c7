#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/person_part.h"
#include "common/types.h"

namespace common {

inline constexpr std::size_t kIndividualRecordSize = 109;

// One person in one marriage: a record of INDIVGED.KRW. The kind of record (first record, other-marriage
// record, added spouse, collapse copy) shows only through its links.
struct IndividualRecord : PersonPart {
  RecordNumber father = 0;
  Event marriage;
  RecordNumber spouse = 0;
  RecordNumber main_record = 0;
  RecordNumber other_marriage = 0;
  RecordNumber next_sibling = 0;
  RecordNumber first_child = 0;
  std::uint16_t last_update = 0;
  std::uint16_t reserved = 0;
  std::array<std::uint8_t, 3> lds_baptism{};
  std::array<std::uint8_t, 5> lds_endowment{};
  std::array<std::uint8_t, 5> lds_sealing_parents{};
  std::array<std::uint8_t, 5> lds_sealing_spouse{};
  std::int16_t index_rank = 0;
  // + copy's number in a split record, - split record's number in a collapse copy, else 0.
  std::int16_t collapse_link = 0;

  bool operator==(const IndividualRecord&) const = default;
};

using IndividualBytes = std::array<std::uint8_t, kIndividualRecordSize>;

IndividualBytes encode_individual(const IndividualRecord& r);
IndividualRecord decode_individual(std::span<const std::uint8_t, kIndividualRecordSize> b);

// Record n (1-based) of a whole INDIVGED.KRW image. A record that the image holds only in part is read
// with zero bytes for what is missing; n outside the image gives an all-zero record.
IndividualRecord individual_at(std::span<const std::uint8_t> file, long n);

std::vector<std::uint8_t> encode_individual_file(std::span<const IndividualRecord> records);

}  // namespace common
