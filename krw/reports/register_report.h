#pragma once

#include "krw/browse/run_state.h"
#include "krw/reports/name_index.h"
#include "krw/reports/register_tables.h"

namespace krw::reports {

// The options screen of the register report and its jobs: the register of the descendants of the tree's
// start person, and after it the index of the people of that register. `last` holds the register's
// numbers while the screen is open; it is empty again when the screen is left. Returns on ESC.
void register_options(browse::RunState& s, RegisterTables& last);

// Before the register's index: every spouse of a person in the register takes that person's number and
// generation, in record order (a descendant married to a descendant ends with the number of the later
// record). The spouse is found with the collapse partner's links merged in; a collapse copy hands the
// number on to its split record, under which the index lists the person.
void give_spouses_their_numbers(const data::Database& db, RegisterTables& last);

// The people of the last register for the index, with their generation and register number.
IndexSelection register_selection(const RegisterTables& last);

}  // namespace krw::reports
