#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace platform {

// The console of tests: keys come from a script, the screen is read cell by cell, beeps are counted.
class MemoryConsole final : public Console {
 public:
  // Thrown when a program waits for a key the script does not hold: a test must never hang.
  struct OutOfKeys : std::runtime_error {
    OutOfKeys() : std::runtime_error("the key script ran out") {}
  };

  // Each character of `keys` is one key, pressed when the program waits for a key: poll_key does not see
  // it, as a person answers a question only once it is asked.
  void type(std::string_view keys);
  // One key given as its full text ("\0H" is the up arrow).
  void press(std::string key) { keys_.push_back({std::move(key), false}); }
  // Keys pressed while the program is busy: the next poll_key takes them (or a wait_key, if one comes
  // first).
  void type_while_busy(std::string_view keys);
  std::size_t keys_left() const { return keys_.size(); }

  int beeps() const { return beeps_; }
  int pauses() const { return pauses_; }
  // The screen as it was last presented or shown while waiting.
  const Screen& shown() const { return shown_; }
  // The screen as it was at each wait for a key, in order.
  const std::vector<Screen>& screens_at_keys() const { return screens_at_keys_; }
  // From now on, keep the screen of every look for a key while busy (what a person sees while a job
  // runs); for small jobs only, as each is a whole screen.
  void keep_polled_screens() { keep_polled_ = true; }
  const std::vector<Screen>& polled_screens() const { return polled_screens_; }

  void present(const Screen& screen) override { shown_ = screen; }
  std::string wait_key(const Screen& screen) override;
  std::optional<std::string> poll_key(const Screen& screen) override;
  void pause(const Screen& screen, int milliseconds) override;
  void beep() override { ++beeps_; }

 private:
  struct Key {
    std::string text;
    bool while_busy;
  };
  std::deque<Key> keys_;
  Screen shown_;
  std::vector<Screen> screens_at_keys_;
  bool keep_polled_ = false;
  std::vector<Screen> polled_screens_;
  int beeps_ = 0;
  int pauses_ = 0;
};

}  // namespace platform
