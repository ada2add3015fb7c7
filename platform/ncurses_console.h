#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/console.h"

namespace platform {

// The console for people: the screen shown in a terminal through ncursesw. Every cell is drawn as the
// Unicode glyph of its code page 437 code, so no byte of a name can act as a terminal control sequence.
// Only one may exist at a time; it takes the terminal over when made and gives it back, cleared, when
// destroyed. SIGTERM and SIGHUP give the terminal back before the program ends; Ctrl-C and Ctrl-\ arrive
// as ordinary keys.
//
// Two things end the program from inside the console, with the terminal given back and exit code 0, as
// the program's own quit does: the end of the input (no key can ever come), and Q or ESC pressed while the
// terminal is too small to show the screen (the message there offers them). The programs it serves keep
// no file open for writing while they wait for a key, and their printer output is written straight
// through, so such an end loses nothing.
class NcursesConsole final : public Console {
 public:
  // Why the terminal of standard output, of type `term` (TERM; null when not set), cannot show the screen,
  // or nothing when it can: the screen is drawn by placing the cursor, which an unknown or dumb terminal
  // cannot do.
  static std::optional<std::string> refusal(const char* term);

  NcursesConsole();
  ~NcursesConsole() override;
  NcursesConsole(const NcursesConsole&) = delete;
  NcursesConsole& operator=(const NcursesConsole&) = delete;

  void present(const Screen& screen) override;
  std::string wait_key(const Screen& screen) override;
  std::optional<std::string> poll_key(const Screen& screen) override;
  void pause(const Screen& screen, int milliseconds) override;
  void beep() override;

 private:
  // One key read within `timeout_ms` (-1: no limit); resizes redraw `screen` and are not keys.
  std::optional<std::string> read_key(const Screen& screen, int timeout_ms);
  // Gives the terminal back: out of the full-screen mode, cleared, the signals as they were.
  void give_back();
  // Gives the terminal back and ends the program as its quit does.
  [[noreturn]] void leave();
  void draw(const Screen& screen);
  bool big_enough() const;

  std::chrono::steady_clock::time_point last_poll_draw_{};
  bool utf8_ = true;
  bool sixteen_colours_ = false;
  bool colours_ = false;
};

}  // namespace platform
