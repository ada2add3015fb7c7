/*
 * Reads and writes 16- and 32-bit integers at a byte offset, low byte first; the caller must keep
 * offset plus width inside the span, as nothing here checks it.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Little-endian field access at a byte offset; every file integer of the suite is little-endian.
namespace common {

inline std::int16_t get_i16(std::span<const std::uint8_t> b, std::size_t at) {
  // The two bytes are joined as unsigned and only then cast to signed, so 0xFF 0xFF reads as -1.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)));
}

inline std::uint16_t get_u16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

inline std::int32_t get_i32(std::span<const std::uint8_t> b, std::size_t at) {
  // Each byte is widened to 32 bits before shifting, so shifting the top byte by 24 cannot
  // overflow a signed int.
  const std::uint32_t v = static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
                          (static_cast<std::uint32_t>(b[at + 2]) << 16) |
                          (static_cast<std::uint32_t>(b[at + 3]) << 24);
  return static_cast<std::int32_t>(v);
}

inline void put_u16(std::span<std::uint8_t> b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void put_i16(std::span<std::uint8_t> b, std::size_t at, std::int16_t v) {
  // The signed value is stored as its two's-complement pattern, so -2 becomes 0xFE 0xFF.
  put_u16(b, at, static_cast<std::uint16_t>(v));
}

inline void put_i32(std::span<std::uint8_t> b, std::size_t at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}

}  // namespace common
