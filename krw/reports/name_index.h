#pragma once

#include "krw/browse/run_state.h"

namespace krw::reports {

// The index of all people: its options screen and, when the person asks for it, the index in the order
// of the database's index ranks, under surname headings. Returns to the caller's options screen; leaving
// the index options with ESC sets the cancel flag.
void print_index(browse::RunState& s);

}  // namespace krw::reports
