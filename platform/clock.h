#pragma once

#include <functional>

namespace platform {

struct LocalTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
};

// The one way the programs learn the date and time: main passes system_local_time, tests a fixed time.
using Clock = std::function<LocalTime()>;

LocalTime system_local_time();

}  // namespace platform
