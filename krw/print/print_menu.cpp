/*
 * Shows the menu line with ESC added and runs the chosen command, leaving on ESC or once that
 * command sets the cancel or close flag.
 */
#include "krw/print/print_menu.h"

#include "platform/keys.h"

namespace krw::print {

void print_menu(Printer& p, std::span<const ui::Command> commands) {
  ui::ScreenKit& kit = p.kit;
  // Cleared on entry, so a close request left over from an earlier run does not close this menu at
  // once.
  p.close_request = false;
  const std::string menu = ui::menu_line(commands) + "  /[ESC]/ cancel";
  for (;;) {
    kit.show_prompt(menu);
    const std::string key = kit.wait_key_upper();
    if (platform::is_escape(key)) return;
    ui::run_command(kit, commands, key);
    if (p.cancel || p.close_request) return;
  }
}

}  // namespace krw::print
