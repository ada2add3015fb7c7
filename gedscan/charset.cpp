/*
 * Turns GEDCOM text in any of the supported character sets into code page 437 bytes.
 * detect_charset picks the set from a byte-order mark, then the zero-byte pattern of UTF-16, then
 * the header's CHAR value, which header_char_value finds and charset_from_name names. Cp437Decoder
 * then decodes piece by piece. Between calls it keeps a partly read UTF-8 sequence, a lone UTF-16
 * byte or high surrogate, a letter that a later accent may join, and an ANSEL accent that waits
 * for its letter. Characters of the ANSEL and Unicode paths end in put, which maps them through
 * to_cp437 or compose. finish must follow the last piece to flush what is held.
 */
#include "gedscan/charset.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/blanks.h"
#include "common/cp437.h"
#include "common/text_case.h"

namespace gedscan {
namespace {

// A non-ASCII letter and the code page 437 byte of its plain form; kFoldedLetters must stay sorted
// by letter, because to_cp437 searches it with lower_bound.
struct FoldedLetter {
  char32_t letter;
  std::uint8_t cp437;
};

// An ASCII base letter with a Unicode combining accent, and the code page 437 byte of the accented
// letter; compose searches these one by one.
struct ComposedLetter {
  char base;
  char32_t accent;
  std::uint8_t cp437;
};

#include "gedscan/letter_folding_table.inc"

// Windows-1252 at 0x80..0x9F; 0 marks the five unassigned codes. The rest of the set is Latin-1.
constexpr std::array<char32_t, 32> kWindows1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// ANSEL (ANSI Z39.47) spacing characters at 0xA1..0xCF; 0 = unassigned.
constexpr std::array<char32_t, 47> kAnselSpacing = {
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, 0x266D, 0x00AE, 0x00B1,  // A1..AB
    0x01A0, 0x01AF, 0x02BC, 0,      0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153,  // AC..B6
    0x02BA, 0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0,      0,      0x00B0, 0x2113,  // B7..C1
    0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, 0x20AC, 0,      0,      0,      0,       // C2..CC
    0,      0,      0x00DF,                                                                  // CD..CF
};

// ANSEL combining accents at 0xE0..0xFE, as Unicode combining marks.
constexpr std::array<char32_t, 31> kAnselAccents = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, 0x0308, 0x030C, 0x030A,  // E0..EA
    0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310, 0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333,  // EB..F5
    0x0332, 0x0326, 0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313,                  // F6..FE
};

// Put in place of a broken UTF-8 or UTF-16 sequence, and passed through put like any other
// character.
constexpr char32_t kReplacement = 0xFFFD;

// The Unicode combining-mark blocks, including the half marks at FE20..FE2F that some ANSEL
// accents map to; a character in these ranges joins the letter before it instead of being output.
bool is_combining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Only ASCII letters are held back for an accent, since kComposedLetters keys its base as a plain
// char.
bool is_ascii_letter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The accented letter when code page 437 has it; else the letter alone (the accent is dropped).
std::uint8_t compose(char32_t letter, char32_t accent) {
  // For example, compose('e', 0x0301) gives the table's byte when a row for that pair exists;
  // otherwise it falls back to to_cp437('e'), which is 'e', and the accent is lost.
  for (const auto& c : kComposedLetters) {
    if (static_cast<char32_t>(c.base) == letter && c.accent == accent) return c.cp437;
  }
  return to_cp437(letter);
}

// Lets charset_from_name match names written with surrounding blanks or in lower case, such as "
// utf-8".
std::string upper_trimmed(std::string_view s) { return common::to_upper_ascii(common::trim(s, " \t\r\n")); }

// The value of the first "1 CHAR" line of the header record, or empty.
std::string header_char_value(std::span<const std::uint8_t> head) {
  // Walks the head line by line; a line cut off by the end of the head is still read up to that
  // end.
  std::string_view text(reinterpret_cast<const char*>(head.data()), head.size());
  std::size_t pos = 0;
  bool first_line = true;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // Skips only one break character, so "\r\n" leaves an empty line between them, and the blank
    // check below passes over it.
    pos = end + 1;
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) continue;
    line.remove_prefix(start);
    // The first non-blank line is the header's own level-0 line; the next level-0 line starts
    // another record, so a CHAR line of a later record is never read.
    if (line.starts_with('0') && !first_line) break;  // the header record has ended
    first_line = false;
    if (!line.starts_with('1')) continue;
    line.remove_prefix(1);
    const auto tag = line.find_first_not_of(" \t");
    // A tag offset of 0 means no blank follows the level digit; for example, "10 CHAR" leaves "0
    // CHAR" here and is skipped as not being level 1.
    if (tag == std::string_view::npos || tag == 0) continue;
    line.remove_prefix(tag);
    // Rejects longer tags such as "CHARACTER". The value returned keeps its leading blanks: "1
    // CHAR ANSEL" gives " ANSEL", which upper_trimmed strips later.
    if (line.starts_with("CHAR") && (line.size() == 4 || line[4] == ' ' || line[4] == '\t')) {
      return std::string(line.substr(4));
    }
  }
  return {};
}

}  // namespace

// Keeps expected_ between calls, so a sequence split across two pieces is checked as one; once
// valid_ is false, every later byte is ignored.
void Utf8Check::add(std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t b : bytes) {
    if (!valid_) return;
    if (expected_ > 0) {
      valid_ = (b & 0xC0) == 0x80;
      --expected_;
    } else if (b >= 0xC2 && b <= 0xDF) {
      expected_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      expected_ = 2;
    } else if (b >= 0xF0 && b <= 0xF4) {
      expected_ = 3;
    } else {
      // Any byte that is neither ASCII nor an accepted lead byte (80..C1, F5..FF) makes the input
      // invalid; this includes a continuation byte with no lead before it.
      valid_ = b < 0x80;
    }
  }
}

// Tries three mappings in turn: ASCII as is, then the direct code page 437 mapping, then the
// folded plain letter. Anything left becomes '?'.
std::uint8_t to_cp437(char32_t c) {
  if (c < 0x80) return static_cast<std::uint8_t>(c);
  if (auto code = common::unicode_to_cp437(c)) return *code;
  // Binary search over kFoldedLetters, which is valid only while that table is sorted by letter.
  const auto it = std::lower_bound(std::begin(kFoldedLetters), std::end(kFoldedLetters), c,
                                   [](const FoldedLetter& f, char32_t v) { return f.letter < v; });
  if (it != std::end(kFoldedLetters) && it->letter == c) return it->cp437;
  return '?';
}

// The tests below assume a file that is not UTF-16, since UTF-16 is settled from the byte pattern
// before any name is read.
Charset charset_from_name(std::string_view name, const std::function<bool()>& is_utf8) {
  const std::string n = upper_trimmed(name);
  if (n == "ANSEL") return Charset::ansel;
  // A file that names UNICODE but is not UTF-16 can only be UTF-8.
  if (n == "UTF-8" || n == "UTF8" || n == "UNICODE" || n == "UTF-16") return Charset::utf8;
  if (n == "ANSI" || n == "WINDOWS-1252" || n == "CP1252" || n == "IBM WINDOWS" || n == "ISO-8859-1" ||
      n == "LATIN1") {
    return Charset::ansi;
  }
  if (n == "ASCII" || n == "US-ASCII") return Charset::ascii;
  if (n == "IBMPC" || n == "IBM PC" || n == "IBM-PC" || n == "IBM DOS" || n == "MSDOS" || n == "CP437") {
    return Charset::ibmpc;
  }
  // An empty or unknown name is the only case that calls is_utf8, so the whole-file scan is
  // skipped whenever the header names a known set.
  return is_utf8() ? Charset::utf8 : Charset::ansel;
}

DetectedCharset detect_charset(std::span<const std::uint8_t> head,
                               const std::function<bool()>& whole_file_is_utf8) {
  if (head.size() >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) return {Charset::utf8, 3};
  if (head.size() >= 2 && head[0] == 0xFF && head[1] == 0xFE) return {Charset::utf16le, 2};
  if (head.size() >= 2 && head[0] == 0xFE && head[1] == 0xFF) return {Charset::utf16be, 2};
  // A GEDCOM file begins with a level digit, so a zero byte beside the first character means UTF-16.
  if (head.size() >= 2 && head[0] != 0 && head[1] == 0) return {Charset::utf16le, 0};
  // Both pattern checks report a mark length of 0, because no mark bytes need skipping; the same
  // holds for the name-based result below.
  if (head.size() >= 2 && head[0] == 0 && head[1] != 0) return {Charset::utf16be, 0};
  return {charset_from_name(header_char_value(head), whole_file_is_utf8), 0};
}

// The lambda scans the whole file only if the header gives no known name, so most files are not
// scanned twice.
DetectedCharset detect_charset(std::span<const std::uint8_t> whole_file) {
  return detect_charset(whole_file, [&] {
    Utf8Check check;
    check.add(whole_file);
    return check.valid();
  });
}

void Cp437Decoder::put(char32_t c, std::string& out) {
  // A byte-order mark inside the text (files joined one after the other) shows nothing.
  if (c == 0xFEFF) return;
  if (charset_ == Charset::ansel) {
    // Stores the accent instead of emitting it, because ANSEL writes the accent before its letter;
    // only the first of several accents is kept.
    if (c >= 0xE0 && c <= 0xFE && kAnselAccents[c - 0xE0] != 0) {
      if (ansel_accent_ == 0) ansel_accent_ = kAnselAccents[c - 0xE0];  // further accents are dropped
      return;
    }
    char32_t u = c;
    // Bytes 80..A0, D0..DF and unassigned codes in A1..CF become '?'. Bytes below 80 pass through
    // as ASCII, and any accent waiting for them still applies.
    if (c >= 0x80)
      u = (c >= 0xA1 && c <= 0xCF && kAnselSpacing[c - 0xA1] != 0) ? kAnselSpacing[c - 0xA1] : '?';
    // The stored accent joins the character that follows it. For example, ANSEL E2 then 'e' gives
    // compose('e', 0x0301).
    const char32_t accent = ansel_accent_;
    ansel_accent_ = 0;
    out.push_back(static_cast<char>(accent != 0 ? compose(u, accent) : to_cp437(u)));
    return;
  }
  // From here on the path is Unicode (UTF-8 and UTF-16), where the accent follows its letter.
  if (is_combining(c)) {
    if (held_letter_ != 0) {
      out.push_back(static_cast<char>(compose(held_letter_, c)));
      held_letter_ = 0;
    }
    return;  // an accent without a letter before it, or a second accent, is dropped
  }
  // A character that is not an accent ends the held letter's chance of combining, so the letter is
  // emitted first.
  if (held_letter_ != 0) {
    out.push_back(static_cast<char>(held_letter_));
    held_letter_ = 0;
  }
  // An ASCII letter waits until the next character shows whether an accent follows it; other
  // characters go out at once.
  if (is_ascii_letter(c)) {
    held_letter_ = c;
  } else {
    out.push_back(static_cast<char>(to_cp437(c)));
  }
}

void Cp437Decoder::put_utf16_unit(std::uint16_t unit, std::string& out) {
  if (high_surrogate_ != 0) {
    const char32_t high = high_surrogate_;
    high_surrogate_ = 0;
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      // For example, the units D83D then DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      put(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), out);
      return;
    }
    // A high surrogate not followed by a low one becomes one replacement; the current unit is then
    // decoded on its own below.
    put(kReplacement, out);
  }
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    high_surrogate_ = unit;
  } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
    put(kReplacement, out);
  } else {
    put(unit, out);
  }
}

void Cp437Decoder::decode(std::span<const std::uint8_t> bytes, std::string& out) {
  switch (charset_) {
    // Code page 437 input is copied byte for byte, so any letter held or accent stored is
    // irrelevant here.
    case Charset::ibmpc: out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size()); return;
    case Charset::ansi:
    case Charset::ascii:
      // Files that say ASCII but hold bytes above 127 were almost always written by Windows programs.
      for (const std::uint8_t b : bytes) {
        if (b < 0x80) {
          out.push_back(static_cast<char>(b));
        } else {
          // Bytes 80..9F go through kWindows1252, and bytes A0..FF are taken as the Latin-1 code
          // point of the same value. For example, 0x80 gives 0x20AC, and 0x81 gives 0, which
          // becomes '?'.
          const char32_t u = b < 0xA0 ? kWindows1252[b - 0x80] : b;
          out.push_back(static_cast<char>(u == 0 ? '?' : to_cp437(u)));
        }
      }
      return;
    case Charset::ansel:
      for (const std::uint8_t b : bytes) put(b, out);
      return;
    case Charset::utf8:
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        // Fast path for a run of ASCII outside any multibyte sequence; it scans to the run's end
        // within this piece.
        if (expected_ == 0 && b < 0x80) {
          // A run of ASCII goes out as it is; only its last letter waits for a possible accent.
          std::size_t end = i + 1;
          while (end < bytes.size() && bytes[end] < 0x80) ++end;
          if (end - i > 1) {
            if (held_letter_ != 0) out.push_back(static_cast<char>(std::exchange(held_letter_, 0)));
            out.append(reinterpret_cast<const char*>(bytes.data() + i), end - i - 1);
          }
          // The run's last byte goes through put, so a letter there can still take an accent from
          // the next bytes. For example, with "abc" followed by U+0301, "ab" is appended directly
          // and 'c' is held.
          put(bytes[end - 1], out);
          i = end - 1;
          continue;
        }
        if (expected_ > 0) {
          if ((b & 0xC0) == 0x80) {
            // Each continuation byte adds six bits. For example, C3 A9: partial_ starts at 3, then
            // (3 << 6) | 0x29 gives 0xE9.
            partial_ = (partial_ << 6) | (b & 0x3F);
            if (--expected_ == 0) put(partial_, out);
            continue;
          }
          // A lead or ASCII byte arrived mid-sequence: the broken sequence becomes one
          // replacement.
          expected_ = 0;
          put(kReplacement, out);  // a sequence broken off; this byte starts afresh
          // Steps back so that the loop's increment reads this byte again as a fresh start. When i
          // is 0 the unsigned value wraps, and the increment brings it back to 0.
          --i;
          continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
          partial_ = b & 0x1F;
          expected_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
          partial_ = b & 0x0F;
          expected_ = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
          partial_ = b & 0x07;
          expected_ = 3;
        } else {
          // A continuation byte with no lead, and the leads C0, C1 and F5..FF, each give one
          // replacement.
          put(kReplacement, out);
        }
      }
      return;
    case Charset::utf16le:
    case Charset::utf16be:
      for (const std::uint8_t b : bytes) {
        // odd_byte_ of -1 means no byte is pending; a unit's first byte can be kept from one piece
        // to the next.
        if (odd_byte_ < 0) {
          odd_byte_ = b;
          continue;
        }
        const auto first = static_cast<std::uint16_t>(odd_byte_);
        odd_byte_ = -1;
        const auto unit = charset_ == Charset::utf16le ? static_cast<std::uint16_t>(first | (b << 8))
                                                       : static_cast<std::uint16_t>((first << 8) | b);
        put_utf16_unit(unit, out);
      }
      return;
  }
}

void Cp437Decoder::finish(std::string& out) {
  // Any unfinished UTF-8 sequence, unpaired UTF-16 byte or waiting high surrogate adds a single
  // replacement between them.
  if (expected_ > 0 || odd_byte_ >= 0 || high_surrogate_ != 0) put(kReplacement, out);
  expected_ = 0;
  odd_byte_ = -1;
  high_surrogate_ = 0;
  if (held_letter_ != 0) out.push_back(static_cast<char>(held_letter_));
  held_letter_ = 0;
  // A trailing ANSEL accent with no letter after it is dropped without output.
  ansel_accent_ = 0;
}

// One-shot form: one decoder over the whole input, finished so nothing held back is lost.
std::string to_cp437(std::span<const std::uint8_t> bytes, Charset charset) {
  std::string out;
  out.reserve(bytes.size());
  Cp437Decoder decoder(charset);
  decoder.decode(bytes, out);
  decoder.finish(out);
  return out;
}

}  // namespace gedscan
