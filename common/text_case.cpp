#include "common/text_case.h"

namespace common {

std::string to_upper_cp437(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    switch (static_cast<unsigned char>(c)) {
      case 0x81: c = '\x9A'; break;
      case 0x82: c = '\x90'; break;
      case 0x84: c = '\x8E'; break;
      case 0x86: c = '\x8F'; break;
      case 0x87: c = '\x80'; break;
      case 0x91: c = '\x92'; break;
      case 0x94: c = '\x99'; break;
      case 0xA4: c = '\xA5'; break;
      default:
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

}  // namespace common
