#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

// Asks `done` every 50 ms until it says yes; false when `seconds` pass first. For states that other
// processes bring about; never for a fixed time.
inline bool wait_until(const std::function<bool()>& done, double seconds = 15) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace testing_support
