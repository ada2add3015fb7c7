#include <gtest/gtest.h>

#include "gedscan/date.h"

namespace gedscan {
namespace {

struct DateCase {
  const char* value;
  common::DateCode code;
};

TEST(ParseDate, ReadsDayMonthYearAsFarAsTheRulesReach) {
  const DateCase cases[] = {
      {"12 MAR 1850", 18500312},
      {"MAR 1850", 18500300},
      {"1850", 18500000},
      {"ABT 1850", 18500000},     // the month code must be the first word of letters
      {"12 mar 1850", 18500000},  // month codes are upper case
      {"31 FEB 1850", 18500200},  // no such day: the day is dropped, the month kept
      {"29 FEB 1851", 18510229},  // February always has 29 days
      {"32 JAN 1850", 18500100},
      {"0 JAN 1850", 18500100},
      {"BET 1850 AND 1860", 18500000},
      {"@#DJULIAN@ 12 MAR 1750", 17500000},
      {"  5 DEC 1999", 19991205},  // leading blanks before the day, as the C library reads a number
      {"DEC 2024", 20241200},      // the current year itself is valid
      {"1 JAN 2025", 0},           // after the current year
      {"999", 0},                  // before 1000
      {"12 MAR 850", 0},
      {"18501", 0},         // no number from any position lies from 1000 to the year
      {"-1850", 18500000},  // the number after the sign is a year of its own
      {"X", 0},             // shorter than 2 characters
      {"", 0},
      {"99999999999999999999 1850", 18500000},  // a huge number does not overflow
      {"MA", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_date(c.value, 2024), c.code) << c.value;
}

TEST(DateBefore, ComparesOnlyAsExactlyAsTheLaterEventIsGiven) {
  // Christening 1850 (year only) and birth 12 MAR 1850: the birth is cut to the year, so not before.
  EXPECT_FALSE(date_before(18500000, 18500312));
  // Birth 1850 and christening MAR 1849: before.
  EXPECT_TRUE(date_before(18490300, 18500000));
  // A month without day drops the earlier date's day only.
  EXPECT_FALSE(date_before(18500300, 18500315));
  EXPECT_TRUE(date_before(18500200, 18500315));
  EXPECT_TRUE(date_before(18500311, 18500312));
  EXPECT_FALSE(date_before(18500312, 18500312));
}

}  // namespace
}  // namespace gedscan
