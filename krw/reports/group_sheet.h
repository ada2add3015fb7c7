#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "krw/browse/page_state.h"
#include "krw/browse/run_state.h"
#include "krw/data/database.h"
#include "krw/data/tables.h"

namespace krw::reports {

// The first page of a sheet holds ten children; every further page seventeen more.
inline constexpr int kSheetFirstPageChildren = 10;
inline constexpr int kSheetMorePageChildren = 17;

// A text over the two lines of a table cell of `width` characters.
struct CellLines {
  std::string first;
  std::string second;
};

// `prefix` and the text on the first line, broken after the last blank that fits, the rest on the second
// line; a text without such a blank is cut, and its second line starts after its first blank. Without
// text both lines are blank (and the prefix is not shown).
CellLines split_cell(std::string_view text, std::string_view prefix, int width);

// The family group sheet of a family page, `page` being the page's state and `page_number` its number:
// its printed pages, each a list of lines of at most 132 characters. Every child is there: after the
// first ten, the sheet goes on over as many pages as the children need.
std::vector<std::vector<std::string>> group_sheet_pages(const data::Database& db, const data::Tables& t,
                                                        const browse::PageState& page, long page_number);

// Prints the sheet of the family page loaded in the run's page state, each of its pages ended by a page
// eject. Nothing more is sent once the cancel flag is set.
void print_group_sheet(browse::RunState& s, long page_number);

}  // namespace krw::reports
