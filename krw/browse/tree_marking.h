#pragma once

#include "krw/browse/run_state.h"

namespace krw::browse {

// The "T" command of the command loop: the tree's start person, the marks that end the tree at people of
// the current page, and saving and loading them in a tree file named by the person (relative to the
// working folder).
void tree_command(RunState& s);

}  // namespace krw::browse
