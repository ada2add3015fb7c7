#pragma once

#include <string>

#include "platform/clock.h"

namespace krw::wallchart {

// When a wall chart was prepared, as its printed strips and its index say it: "07Mar94" and " 1:45PM",
// seven characters each.
struct PrintStamp {
  std::string date;
  std::string time;
};

PrintStamp print_stamp(const platform::LocalTime& t);

}  // namespace krw::wallchart
