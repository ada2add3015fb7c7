#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/types.h"
#include "krw/data/database.h"

// The sentences of the register report.
namespace krw::reports {

// "born on 5 Mar 1850 in Ripon" and the like, after `separator`; nothing when the event has neither date
// nor place. A date with day and month is "on" a day, any other "in" a month or year.
std::string event_phrase(const data::Database& db, std::string_view separator, std::string_view word,
                         const common::Event& event);

// A person's entry: the name, the parents, birth, christening, death and burial; then the marriage of the
// record with the spouse, the spouse's parents, the wedding and the spouse's events. Records are read as
// the family page reads them, with the collapse partner's links merged in.
std::string entry_text(const data::Database& db, long record);

// The text in lines of at most `width` characters, broken at the last blank that fits (the blank is not
// printed); a word longer than a line is cut at the line's width. A width below 1 counts as 1.
std::vector<std::string> wrap_words(std::string_view text, int width);

}  // namespace krw::reports
