/*
 * Converts text to capitals. The ASCII version maps a to z only and leaves every other byte as it
 * is. The code page version maps the listed accented small letters to their capitals and sends
 * every other byte through the ASCII mapping.
 */
#include "common/text_case.h"

namespace common {

char to_upper_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string to_upper_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = to_upper_ascii(c);
  return out;
}

std::string to_upper_cp437(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // The cast to unsigned char lets the case labels above 0x7F match even where char is signed.
    switch (static_cast<unsigned char>(c)) {
      case 0x81: c = '\x9A'; break;
      case 0x82: c = '\x90'; break;
      case 0x84: c = '\x8E'; break;
      case 0x86: c = '\x8F'; break;
      case 0x87: c = '\x80'; break;
      case 0x91: c = '\x92'; break;
      case 0x94: c = '\x99'; break;
      case 0xA4: c = '\xA5'; break;
      default: c = to_upper_ascii(c);
    }
  }
  return out;
}

}  // namespace common
