#pragma once

#include "krw/browse/run_state.h"

namespace krw::browse {

// Everything the database holds about the couple of the page drawn last, in rows 1 to 17; the caller
// provides the background.
void draw_details(RunState& s, bool quiet);

}  // namespace krw::browse
