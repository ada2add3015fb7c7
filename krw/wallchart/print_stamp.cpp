#include "krw/wallchart/print_stamp.h"

#include <array>
#include <string_view>

#include "common/number_text.h"

namespace krw::wallchart {

PrintStamp print_stamp(const platform::LocalTime& t) {
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  PrintStamp stamp;
  // A clock that gives no month (a fixed time of tests) leaves the month blank rather than guessing one.
  const std::string_view month =
      t.month >= 1 && t.month <= 12 ? kMonths[static_cast<std::size_t>(t.month - 1)] : "   ";
  stamp.date = common::two_digits(t.day) + std::string(month) + common::two_digits(t.year % 100);
  // Hours up to noon keep their two digits (00:15AM, 12:05PM); afternoon hours are counted again from 1.
  const bool afternoon = t.hour >= 12;
  const std::string hour = t.hour > 12 ? common::right_aligned(t.hour - 12, 2) : common::two_digits(t.hour);
  stamp.time = hour + ":" + common::two_digits(t.minute) + (afternoon ? "PM" : "AM");
  return stamp;
}

}  // namespace krw::wallchart
