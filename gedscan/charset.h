#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// GEDCOM files come in several character sets; everything behind the reader is code page 437.
namespace gedscan {

enum class Charset { ansel, utf8, utf16le, utf16be, ansi, ascii, ibmpc };

struct DetectedCharset {
  Charset charset = Charset::ansel;
  std::size_t bom_length = 0;  // bytes to skip at the start of the file
};

// The character set of a file from its first bytes: a byte-order mark wins, then the byte pattern of
// UTF-16, then the CHAR line of the header; without any of these, UTF-8 when the whole file is valid
// UTF-8 (`whole_file_is_utf8` is asked only then), else ANSEL, the GEDCOM default.
DetectedCharset detect_charset(std::span<const std::uint8_t> head,
                               const std::function<bool()>& whole_file_is_utf8);
// The same for a file held whole in memory.
DetectedCharset detect_charset(std::span<const std::uint8_t> whole_file);

// Whether bytes given piece by piece are valid UTF-8. A sequence cut off by the end is not held against
// them.
class Utf8Check {
 public:
  void add(std::span<const std::uint8_t> bytes);
  bool valid() const { return valid_; }

 private:
  int expected_ = 0;  // continuation bytes still to come
  bool valid_ = true;
};

// The character set that a header's CHAR value names, for a file that is not UTF-16; `is_utf8` decides
// a name it does not know.
Charset charset_from_name(std::string_view name, const std::function<bool()>& is_utf8);

// The code page 437 byte for a character: its own code where there is one, else the plain letter of an
// accented or stroked one, else "?". Characters below 128 are taken as they are.
std::uint8_t to_cp437(char32_t c);

// Turns bytes of one character set into code page 437, piece by piece: a character or an accent and its
// letter may be split between two pieces.
class Cp437Decoder {
 public:
  explicit Cp437Decoder(Charset charset) : charset_(charset) {}

  // Appends the code page 437 text of the bytes to `out`.
  void decode(std::span<const std::uint8_t> bytes, std::string& out);
  // Appends what is still held back at the end of the input.
  void finish(std::string& out);

 private:
  void put(char32_t c, std::string& out);
  void put_utf16_unit(std::uint16_t unit, std::string& out);

  Charset charset_;
  // UTF-8: the code point built so far and the continuation bytes still expected.
  char32_t partial_ = 0;
  int expected_ = 0;
  // UTF-16: the first byte of a unit, and a high surrogate waiting for its low half.
  int odd_byte_ = -1;
  char32_t high_surrogate_ = 0;
  // A plain letter held back because a combining accent may follow it (Unicode puts the accent after).
  char32_t held_letter_ = 0;
  // ANSEL puts the accent before its letter.
  char32_t ansel_accent_ = 0;
};

// The whole text in code page 437.
std::string to_cp437(std::span<const std::uint8_t> bytes, Charset charset);

}  // namespace gedscan
