/*
 * Checks that print_stamp writes a local time as day, month abbreviation and two-digit year, and
 * as a twelve-hour time with AM or PM.
 */
#include "krw/wallchart/print_stamp.h"

#include <gtest/gtest.h>

namespace krw::wallchart {
namespace {

TEST(PrintStamp, DayMonthYearAndTwelveHourTime) {
  // Midnight shows as 00, noon as 12, 1 PM padded with a blank but 9 AM with a zero, and seconds
  // are dropped.
  const struct {
    platform::LocalTime at;
    const char* date;
    const char* time;
  } cases[] = {
      {{1994, 3, 7, 13, 45, 0}, "07Mar94", " 1:45PM"},  {{2001, 1, 31, 0, 15, 0}, "31Jan01", "00:15AM"},
      {{1999, 12, 1, 12, 5, 0}, "01Dec99", "12:05PM"},  {{2024, 10, 10, 23, 10, 59}, "10Oct24", "11:10PM"},
      {{2000, 6, 15, 11, 59, 0}, "15Jun00", "11:59AM"}, {{2010, 9, 9, 9, 0, 0}, "09Sep10", "09:00AM"},
  };
  for (const auto& c : cases) {
    const PrintStamp stamp = print_stamp(c.at);
    EXPECT_EQ(stamp.date, c.date);
    EXPECT_EQ(stamp.time, c.time) << c.at.hour << ":" << c.at.minute;
  }
}

}  // namespace
}  // namespace krw::wallchart
