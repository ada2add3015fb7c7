#pragma once

#include <optional>
#include <string>
#include <string_view>

// Turns what a terminal reports into keys as the programs expect them (see Console).
namespace platform {

namespace key {
inline constexpr char enter = 13;
inline constexpr char escape = 27;
inline constexpr char backspace = 8;
}  // namespace key

// True for the ESC key.
inline bool is_escape(std::string_view key) { return key.size() == 1 && key[0] == key::escape; }

// Terminal keys without a character of their own.
enum class NamedKey {
  up,
  down,
  left,
  right,
  home,
  end,
  page_up,
  page_down,
  insert,
  del,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  back_tab,
  enter,
  backspace,
  // Any other key without a character: no menu or field takes it.
  unknown
};

// "\0" and the PC scan code, or the control character the key stands for (Enter, Backspace).
std::string pc_key(NamedKey k);

// The key for a character typed: control characters as they are (Enter and Backspace in their PC form),
// other characters as their code page 437 code; nothing for a character that code page 437 lacks.
std::optional<std::string> pc_key_for_char(char32_t c);

}  // namespace platform
