#pragma once

#include "krw/app/session.h"

namespace krw::app {

// The print menu with the reports of this program and the printer configuration.
void open_print_menu(Session& session);

}  // namespace krw::app
