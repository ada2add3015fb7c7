#include "platform/memory_console.h"

namespace platform {

void MemoryConsole::type(std::string_view keys) {
  for (char c : keys) keys_.emplace_back(1, c);
}

std::string MemoryConsole::wait_key(const Screen& screen) {
  shown_ = screen;
  screens_at_keys_.push_back(screen);
  if (keys_.empty()) throw OutOfKeys();
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

std::optional<std::string> MemoryConsole::poll_key(const Screen& screen) {
  shown_ = screen;
  if (keys_.empty()) return std::nullopt;
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void MemoryConsole::pause(const Screen& screen, int /*milliseconds*/) {
  shown_ = screen;
  ++pauses_;
}

}  // namespace platform
