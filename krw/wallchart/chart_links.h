#pragma once

#include "krw/browse/run_state.h"
#include "krw/wallchart/layout/family_links.h"

namespace krw::wallchart {

// What the layout reads of the run: the link tables as the database stores them, each record's collapse
// link (read from the record, as the tables do not hold it) and the tree marks.
FamilyLinks family_links_of(const browse::RunState& s);

}  // namespace krw::wallchart
