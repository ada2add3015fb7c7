#pragma once

#include "krw/app/session.h"

namespace krw::app {

// The browser's loop: one menu on the prompt line, one key, one action, until "Q". Starts on the
// session's current page, which must be drawn already.
void command_loop(Session& session);

}  // namespace krw::app
