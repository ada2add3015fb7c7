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
class NcursesConsole final : public Console {
 public:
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
  void draw(const Screen& screen);
  bool big_enough() const;

  std::chrono::steady_clock::time_point last_poll_draw_{};
  bool utf8_ = true;
  bool sixteen_colours_ = false;
  bool colours_ = false;
};

}  // namespace platform
