#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "krw/ui/screen_kit.h"

// The menus of the prompt line: one table of commands gives both the line the person reads and what each
// key does.
namespace krw::ui {

struct Command {
  char key = 0;
  // The label in show_prompt's markup ("/D/etails"); empty for a key that the menu line does not show.
  std::string_view label;
  // What the key does. A command without it is not there yet: its key gets the error beep.
  std::function<void()> run;
  // Whether the menu line shows the label now; the key works all the same. Always, when not given.
  std::function<bool()> offered = {};
};

// The labels of the commands offered, after one blank and two blanks apart.
std::string menu_line(std::span<const Command> commands);

// Runs the command of the key (a single character, letters in capitals). The error beep for any other
// key, and for a command that is not there yet.
void run_command(ScreenKit& kit, std::span<const Command> commands, std::string_view key);

}  // namespace krw::ui
