#pragma once

#include "krw/family_page.h"

namespace krw {

// The browser's loop: one menu on the prompt line, one key, one action, until "Q". Starts on
// `current_page`, which must be drawn already.
void command_loop(Browser& b, long current_page);

}  // namespace krw
