/*
 * Reads and writes places as four 16-bit levels (8 bytes) and events as a 4-byte date followed by
 * a place (12 bytes), both starting at a given offset.
 */
#include "common/types.h"

#include "common/bytes.h"

namespace common {

Place decode_place(std::span<const std::uint8_t> b, std::size_t at) {
  Place p;
  for (std::size_t i = 0; i < 4; ++i) p.level[i] = get_i16(b, at + 2 * i);
  return p;
}

void encode_place(std::span<std::uint8_t> b, std::size_t at, const Place& p) {
  for (std::size_t i = 0; i < 4; ++i) put_i16(b, at + 2 * i, p.level[i]);
}

Event decode_event(std::span<const std::uint8_t> b, std::size_t at) {
  // The place follows the 4-byte date, at at + 4.
  return Event{get_i32(b, at), decode_place(b, at + 4)};
}

void encode_event(std::span<std::uint8_t> b, std::size_t at, const Event& e) {
  put_i32(b, at, e.date);
  encode_place(b, at + 4, e.place);
}

}  // namespace common
