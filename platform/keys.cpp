/*
 * Turns named terminal keys into PC keys, either a NUL plus a scan code or a control character,
 * and turns typed characters into one code page 437 byte.
 */
#include "platform/keys.h"

#include "common/cp437.h"

namespace platform {
namespace {

std::string scan(int code) { return std::string(1, '\0') + static_cast<char>(code); }

}  // namespace

std::string pc_key(NamedKey k) {
  switch (k) {
    case NamedKey::up: return scan(72);
    case NamedKey::down: return scan(80);
    case NamedKey::left: return scan(75);
    case NamedKey::right: return scan(77);
    case NamedKey::home: return scan(71);
    case NamedKey::end: return scan(79);
    case NamedKey::page_up: return scan(73);
    case NamedKey::page_down: return scan(81);
    case NamedKey::insert: return scan(82);
    case NamedKey::del: return scan(83);
    case NamedKey::f11: return scan(133);
    case NamedKey::f12: return scan(134);
    case NamedKey::back_tab: return scan(15);
    case NamedKey::unknown: return scan(0);
    case NamedKey::enter: return std::string(1, key::enter);
    case NamedKey::backspace: return std::string(1, key::backspace);
    // Only f1 to f10 reach here; they are consecutive in the enum, so f3 gives 59 + 2 = 61.
    default: return scan(59 + (static_cast<int>(k) - static_cast<int>(NamedKey::f1)));
  }
}

std::optional<std::string> pc_key_for_char(char32_t c) {
  // Terminals send LF or CR for Enter, and DEL or BS for Backspace.
  if (c == U'\r' || c == U'\n') return pc_key(NamedKey::enter);
  // DEL must be caught here, because the ASCII test below excludes 0x7F and DEL would otherwise
  // reach the code page 437 table.
  if (c == 0x7F || c == 0x08) return pc_key(NamedKey::backspace);
  if (c < 0x20) return std::string(1, static_cast<char>(c));
  if (c < 0x7F) return std::string(1, static_cast<char>(c));
  // From 0x80 up, only the code page 437 table decides.
  if (auto code = common::unicode_to_cp437(c)) return std::string(1, static_cast<char>(*code));
  return std::nullopt;
}

}  // namespace platform
