#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr std::size_t kNameEntrySize = 17;
inline constexpr std::size_t kNameTextMax = 16;

using NameEntryBytes = std::array<std::uint8_t, kNameEntrySize>;

// The first 16 bytes of the text, zero-filled; offset 16 is always zero.
NameEntryBytes encode_name_entry(std::string_view text);

enum class HighBit { keep, clear };

// Text of name number k in a whole NAMES.KRW image: bytes up to a zero byte, the end of the image or 16
// bytes, with leading and trailing blanks removed; empty for k <= 0 or k beyond the image.
std::string name_entry_text(std::span<const std::uint8_t> file, long k, HighBit high_bit = HighBit::keep);

std::vector<std::uint8_t> encode_names_file(std::span<const std::string> texts);

}  // namespace common
