#pragma once

#include <optional>
#include <string>

#include "platform/screen.h"

namespace platform {

// What a program needs of the person in front of it: the screen shown, keys read, the error signal.
// Keys are given as the programs expect them: one code page 437 character (Enter 13, ESC 27, Backspace 8),
// or two characters, code 0 and the PC scan code, for keys without a character (arrows, function keys).
class Console {
 public:
  virtual ~Console() = default;

  // Brings what the person sees up to date with the screen.
  virtual void present(const Screen& screen) = 0;
  // Shows the screen and waits for a key; never returns empty text.
  virtual std::string wait_key(const Screen& screen) = 0;
  // A key that is already waiting, taken without waiting for one. Programs poll while they work (printing),
  // so the console may bring what the person sees up to date now and then.
  virtual std::optional<std::string> poll_key(const Screen& screen) = 0;
  // Shows the screen and lets the given time pass; a key pressed meanwhile ends the wait early and is
  // used up by it, so that it cannot answer a question not yet asked.
  virtual void pause(const Screen& screen, int milliseconds) = 0;
  virtual void beep() = 0;
};

}  // namespace platform
