#pragma once

#include <string>

#include "common/types.h"
#include "krw/data/database.h"

// The texts that screens and reports make of records, names, places and dates.
namespace krw::data {

std::string title_suffix(const Database& db, long title);
std::string surname_line(const Database& db, const IndividualRecord& r);
// The place levels that have text, joined by ", ", at most 64 characters.
std::string place_text(const Database& db, const common::Place& place);
std::string month_abbrev(int month);
// Always 11 characters: "15 Mar 1850", "   Mar 1850", "       1850", or blanks.
std::string date_text(common::DateCode date);
// The last four characters of date_text: the year or four blanks.
std::string year_text(common::DateCode date);
// The name fitted to exactly `width` characters, dropping the second given name first when it is too long.
std::string full_name(const Database& db, const IndividualRecord& r, int width);

}  // namespace krw::data
