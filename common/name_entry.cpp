/*
 * Writes and reads 17-byte name entries. An entry holds up to 16 bytes of text, with the 17th byte
 * always zero. Entry k starts at (k - 1) * 17. encode_names_file appends entries in order, so the
 * text at index i becomes name number i + 1.
 */
#include "common/name_entry.h"

#include <algorithm>

#include "common/blanks.h"

namespace common {

NameEntryBytes encode_name_entry(std::string_view text) {
  NameEntryBytes out{};
  // A longer text is cut to its first 16 bytes without any error.
  const std::size_t n = std::min(text.size(), kNameTextMax);
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(text[i]);
  return out;
}

std::string name_entry_text(std::span<const std::uint8_t> file, long k, HighBit high_bit) {
  if (k <= 0) return {};
  // For example, k = 3 starts at byte 34. A k beyond the image gives a start at or past the end,
  // so the loop reads nothing and the result is empty.
  const auto start = static_cast<std::size_t>(k - 1) * kNameEntrySize;
  std::string text;
  for (std::size_t i = 0; i < kNameTextMax && start + i < file.size(); ++i) {
    std::uint8_t c = file[start + i];
    // With the top bit cleared, a byte of 128 reads as the zero that ends the text.
    if (high_bit == HighBit::clear) c &= 0x7F;
    if (c == 0) break;
    text.push_back(static_cast<char>(c));
  }
  return std::string(trim(text));
}

std::vector<std::uint8_t> encode_names_file(std::span<const std::string> texts) {
  std::vector<std::uint8_t> out;
  out.reserve(texts.size() * kNameEntrySize);
  for (const auto& t : texts) {
    const auto e = encode_name_entry(t);
    out.insert(out.end(), e.begin(), e.end());
  }
  return out;
}

}  // namespace common
