/*
 * Writes and reads the person part: five name numbers at 0 to 9, the sex byte at 10, and four
 * 12-byte events at 11, 23, 35 and 47, ending at offset 58.
 */
#include "common/person_part.h"

#include "common/bytes.h"

namespace common {

void encode_person_part(std::span<std::uint8_t> b, const PersonPart& p) {
  put_i16(b, 0, p.surname);
  put_i16(b, 2, p.given1);
  put_i16(b, 4, p.given2);
  put_i16(b, 6, p.given3);
  put_i16(b, 8, p.title);
  // The sex byte is stored as given; no case is changed here.
  b[10] = p.sex;
  encode_event(b, 11, p.birth);
  encode_event(b, 23, p.christening);
  encode_event(b, 35, p.death);
  encode_event(b, 47, p.burial);
}

PersonPart decode_person_part(std::span<const std::uint8_t> b) {
  PersonPart p;
  p.surname = get_i16(b, 0);
  p.given1 = get_i16(b, 2);
  p.given2 = get_i16(b, 4);
  p.given3 = get_i16(b, 6);
  p.title = get_i16(b, 8);
  p.sex = b[10];
  p.birth = decode_event(b, 11);
  p.christening = decode_event(b, 23);
  p.death = decode_event(b, 35);
  p.burial = decode_event(b, 47);
  return p;
}

}  // namespace common
