/*
 * Builds the prompt-line text from a command table and sends a key to that same table's command.
 */
#include "krw/ui/menu.h"

namespace krw::ui {

std::string menu_line(std::span<const Command> commands) {
  std::string line = " ";
  for (const Command& c : commands) {
    if (c.label.empty() || (c.offered && !c.offered())) continue;
    // Two blanks go before every label but the first; the lone leading blank leaves size 1.
    if (line.size() > 1) line += "  ";
    line += c.label;
  }
  return line;
}

void run_command(ScreenKit& kit, std::span<const Command> commands, std::string_view key) {
  for (const Command& c : commands) {
    if (key.size() == 1 && key[0] == c.key && c.run) {
      c.run();
      return;
    }
  }
  kit.error_beep();
}

}  // namespace krw::ui
