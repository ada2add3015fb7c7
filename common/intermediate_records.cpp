/*
 * Converts person and marriage records to and from their fixed byte layouts, and whole files to
 * and from runs of such records. A person record is the shared person part at offsets 0 to 58,
 * then three 16-bit links at 59, 61 and 63, filling all 65 bytes. A marriage record packs three
 * numbers, an event and two more numbers into 22 bytes. The file functions write records back to
 * back through encode_all and read them back through decode_all, which cuts the file into
 * consecutive windows of the record size.
 */
#include "common/intermediate_records.h"

#include "common/bytes.h"

namespace common {
namespace {

// Reserves exactly records.size() * Size bytes, because every encoded record is Size bytes long,
// so the vector never reallocates while growing.
template <typename Record, std::size_t Size, typename Encode>
std::vector<std::uint8_t> encode_all(std::span<const Record> records, Encode encode) {
  std::vector<std::uint8_t> out;
  out.reserve(records.size() * Size);
  for (const auto& r : records) {
    const auto bytes = encode(r);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// The loop runs only while a whole record remains, so leftover bytes are dropped. For example, a
// 140-byte people file yields two records (130 bytes) and the last 10 bytes are ignored.
template <typename Record, std::size_t Size, typename Decode>
std::vector<Record> decode_all(std::span<const std::uint8_t> file, Decode decode) {
  std::vector<Record> out;
  out.reserve(file.size() / Size);
  for (std::size_t at = 0; at + Size <= file.size(); at += Size) {
    // The fixed-extent span of exactly Size bytes matches the parameter type of decode_person and
    // decode_marriage.
    out.push_back(decode(file.subspan(at).template first<Size>()));
  }
  return out;
}

}  // namespace

PersonBytes encode_person(const PersonRecord& r) {
  // Zero-filled first, so any byte not written below stays zero.
  PersonBytes out{};
  std::span<std::uint8_t> b(out);
  // Fills offsets 0 to 58 (kPersonPartSize is 59), which is why the links begin at 59.
  encode_person_part(b, r);
  put_i16(b, 59, r.next_sibling);
  put_i16(b, 61, r.first_family);
  put_i16(b, 63, r.child_of);
  return out;
}

PersonRecord decode_person(std::span<const std::uint8_t, kPersonRecordSize> fixed) {
  std::span<const std::uint8_t> b(fixed);
  PersonRecord r;
  // Assigns only the PersonPart base of r; the three link fields keep their defaults until they
  // are set below.
  static_cast<PersonPart&>(r) = decode_person_part(b);
  r.next_sibling = get_i16(b, 59);
  r.first_family = get_i16(b, 61);
  r.child_of = get_i16(b, 63);
  return r;
}

MarriageBytes encode_marriage(const MarriageRecord& r) {
  MarriageBytes out{};
  std::span<std::uint8_t> b(out);
  put_i16(b, 0, r.husband);
  put_i16(b, 2, r.wife);
  put_i16(b, 4, r.first_child);
  // An event takes 12 bytes (a 4-byte date, then an 8-byte place), occupying 6 to 17, so the next
  // field is at 18.
  encode_event(b, 6, r.marriage);
  put_i16(b, 18, r.husband_next_family);
  put_i16(b, 20, r.wife_next_family);
  return out;
}

MarriageRecord decode_marriage(std::span<const std::uint8_t, kMarriageRecordSize> fixed) {
  std::span<const std::uint8_t> b(fixed);
  MarriageRecord r;
  r.husband = get_i16(b, 0);
  r.wife = get_i16(b, 2);
  r.first_child = get_i16(b, 4);
  r.marriage = decode_event(b, 6);
  r.husband_next_family = get_i16(b, 18);
  r.wife_next_family = get_i16(b, 20);
  return r;
}

std::vector<std::uint8_t> encode_people_file(std::span<const PersonRecord> records) {
  // The template arguments are given explicitly because Size cannot be deduced from the call.
  return encode_all<PersonRecord, kPersonRecordSize>(records, encode_person);
}

std::vector<std::uint8_t> encode_marriage_file(std::span<const MarriageRecord> records) {
  return encode_all<MarriageRecord, kMarriageRecordSize>(records, encode_marriage);
}

std::vector<PersonRecord> decode_people_file(std::span<const std::uint8_t> file) {
  return decode_all<PersonRecord, kPersonRecordSize>(file, decode_person);
}

std::vector<MarriageRecord> decode_marriage_file(std::span<const std::uint8_t> file) {
  return decode_all<MarriageRecord, kMarriageRecordSize>(file, decode_marriage);
}

}  // namespace common
