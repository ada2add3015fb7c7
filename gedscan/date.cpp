/*
 * Turns GEDCOM date text into a code of year × 10000 + month × 100 + day, and compares two such
 * codes only as exactly as the later one is given. parse_date looks for the year first, then the
 * month word, then reads the day from the start of the value; any part it cannot find stays 0.
 */
#include "gedscan/date.h"

#include <array>
#include <cstring>

#include "common/number_text.h"

namespace gedscan {
namespace {

constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// February always counts 29 days: the day is checked against the month alone.
constexpr std::array<int, 12> kDaysInMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The integer at the start of `s` as the C library reads one: white space, a sign, digits.
long read_integer(std::string_view s) { return common::leading_number(s, " \t\n\v\f\r").value; }

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

common::DateCode parse_date(std::string_view value, int current_year) {
  if (value.size() < 2) return 0;
  long year = 0;
  // Reads the number starting at each offset until one lies from 1000 to the current year: in "12
  // MAR 1850" the 12 at offset 0 is rejected and 1850 is the first accepted.
  for (std::size_t i = 0; i < value.size() && year == 0; ++i) {
    const long n = read_integer(value.substr(i));
    if (n >= 1000 && n <= current_year) year = n;
  }
  if (year == 0) return 0;
  std::size_t letter = 0;
  while (letter < value.size() && !is_letter(value[letter])) ++letter;
  int month = 0;
  if (letter + 3 <= value.size()) {
    for (std::size_t m = 0; m < kMonths.size(); ++m) {
      // The comparison keeps case and looks only at the first word of letters, so "MARCH" gives 3
      // but "ABT MAR 1850" gives no month.
      if (value.compare(letter, 3, kMonths[m]) == 0) month = static_cast<int>(m) + 1;
    }
  }
  if (month == 0) return static_cast<common::DateCode>(year * 10000);
  // The day is read from the very start of the value: "12 MAR 1850" gives 18500312, while "MAR
  // 1850" reads 0 and keeps day 0.
  const long day = read_integer(value);
  const long kept_day = (day >= 1 && day <= kDaysInMonth[static_cast<std::size_t>(month - 1)]) ? day : 0;
  return static_cast<common::DateCode>(year * 10000 + long{month} * 100 + kept_day);
}

bool date_before(common::DateCode later, common::DateCode earlier) {
  // Later 18500300 (no day) against earlier 18500315 trims earlier to 18500300, so the answer is
  // false.
  if (common::date_day(later) == 0) earlier -= common::date_day(earlier);
  if (common::date_month(later) == 0) earlier -= earlier % 10000;
  return later < earlier;
}

}  // namespace gedscan
