/*
 * Converts INDIVGED.KRW records between the fixed 109-byte layout and IndividualRecord: the shared
 * person part first, then the family links, LDS byte arrays, index rank and collapse link at fixed
 * offsets, little-endian through the byte helpers. The encoder and decoder repeat the same
 * offsets, so moving a field means changing both. individual_at reads one record out of a whole
 * file image, and encode_individual_file joins records in order, record n landing at byte (n - 1)
 * * 109.
 */
#include "common/individual_record.h"

#include <algorithm>

#include "common/bytes.h"

namespace common {
namespace {

template <std::size_t N>
void put_bytes(std::span<std::uint8_t> b, std::size_t at, const std::array<std::uint8_t, N>& v) {
  // Copies the whole array; the caller keeps at + N inside the span.
  std::copy(v.begin(), v.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

template <std::size_t N>
std::array<std::uint8_t, N> get_bytes(std::span<const std::uint8_t> b, std::size_t at) {
  std::array<std::uint8_t, N> v{};
  std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(at), N, v.begin());
  return v;
}

}  // namespace

IndividualBytes encode_individual(const IndividualRecord& r) {
  IndividualBytes out{};
  std::span<std::uint8_t> b(out);
  // The fields after the person part start at 59 and run without gaps: the 3-byte baptism at 87
  // ends where the endowment starts at 90, and the collapse link at 107 ends at 109, the record
  // size.
  encode_person_part(b, r);
  put_i16(b, 59, r.father);
  encode_event(b, 61, r.marriage);
  put_i16(b, 73, r.spouse);
  put_i16(b, 75, r.main_record);
  put_i16(b, 77, r.other_marriage);
  put_i16(b, 79, r.next_sibling);
  put_i16(b, 81, r.first_child);
  put_u16(b, 83, r.last_update);
  put_u16(b, 85, r.reserved);
  put_bytes(b, 87, r.lds_baptism);
  put_bytes(b, 90, r.lds_endowment);
  put_bytes(b, 95, r.lds_sealing_parents);
  put_bytes(b, 100, r.lds_sealing_spouse);
  put_i16(b, 105, r.index_rank);
  put_i16(b, 107, r.collapse_link);
  return out;
}

IndividualRecord decode_individual(std::span<const std::uint8_t, kIndividualRecordSize> fixed) {
  std::span<const std::uint8_t> b(fixed);
  IndividualRecord r;
  // Assigning through a base-class reference fills only the inherited person fields, leaving the
  // rest to the lines below.
  static_cast<PersonPart&>(r) = decode_person_part(b);
  r.father = get_i16(b, 59);
  r.marriage = decode_event(b, 61);
  r.spouse = get_i16(b, 73);
  r.main_record = get_i16(b, 75);
  r.other_marriage = get_i16(b, 77);
  r.next_sibling = get_i16(b, 79);
  r.first_child = get_i16(b, 81);
  r.last_update = get_u16(b, 83);
  r.reserved = get_u16(b, 85);
  r.lds_baptism = get_bytes<3>(b, 87);
  r.lds_endowment = get_bytes<5>(b, 90);
  r.lds_sealing_parents = get_bytes<5>(b, 95);
  r.lds_sealing_spouse = get_bytes<5>(b, 100);
  r.index_rank = get_i16(b, 105);
  r.collapse_link = get_i16(b, 107);
  return r;
}

IndividualRecord individual_at(std::span<const std::uint8_t> file, long n) {
  if (n < 1) return {};
  // Records are numbered from 1, so record 3 starts at byte 218.
  const auto start = static_cast<std::size_t>(n - 1) * kIndividualRecordSize;
  if (start >= file.size()) return {};
  IndividualBytes bytes{};
  // A record cut short by the end of the image is padded with zeros: in a 150-byte image, record 2
  // gets its 41 bytes and 68 zeros.
  const std::size_t have = std::min(kIndividualRecordSize, file.size() - start);
  std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(start), have, bytes.begin());
  return decode_individual(bytes);
}

std::vector<std::uint8_t> encode_individual_file(std::span<const IndividualRecord> records) {
  std::vector<std::uint8_t> out;
  // Reserving the full size once keeps the appends from reallocating.
  out.reserve(records.size() * kIndividualRecordSize);
  for (const auto& r : records) {
    const auto bytes = encode_individual(r);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

}  // namespace common
