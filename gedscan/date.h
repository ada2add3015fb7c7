#pragma once

#include <string_view>

#include "common/types.h"

namespace gedscan {

// The date code of a GEDCOM date value: the first number from 1000 to the current year is the year, the
// month code that begins the value's first word of letters is the month (upper case only), and the number
// at the very start is the day when it fits the month. 0 when no year is found. Ranges and phrases are
// read only as far as these rules reach ("ABT 1850" is 1850, "BET 1850 AND 1860" is 1850).
common::DateCode parse_date(std::string_view value, int current_year);

// Whether `later` (the event that should come second) lies before `earlier`, compared only as exactly as
// `later` is given: a missing day or month in `later` drops the same parts of `earlier`.
bool date_before(common::DateCode later, common::DateCode earlier);

}  // namespace gedscan
