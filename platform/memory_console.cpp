/*
 * Scripted keys carry a while_busy mark: wait_key takes any next key, and poll_key takes only a
 * marked one.
 */
#include "platform/memory_console.h"

namespace platform {

void MemoryConsole::type(std::string_view keys) {
  for (char c : keys) keys_.push_back({std::string(1, c), false});
}

void MemoryConsole::type_while_busy(std::string_view keys) {
  for (char c : keys) keys_.push_back({std::string(1, c), true});
}

std::string MemoryConsole::wait_key(const Screen& screen) {
  shown_ = screen;
  screens_at_keys_.push_back(screen);
  // The screen is kept before the throw, so a test can see where the program stopped.
  if (keys_.empty()) throw OutOfKeys();
  std::string key = std::move(keys_.front().text);
  keys_.pop_front();
  return key;
}

std::optional<std::string> MemoryConsole::poll_key(const Screen& screen) {
  if (keep_polled_) polled_screens_.push_back(screen);
  // Only the front is looked at: an unmarked key there hides any marked keys behind it.
  if (keys_.empty() || !keys_.front().while_busy) return std::nullopt;
  std::string key = std::move(keys_.front().text);
  keys_.pop_front();
  return key;
}

void MemoryConsole::pause(const Screen& screen, int /*milliseconds*/) {
  shown_ = screen;
  ++pauses_;
}

}  // namespace platform
