#pragma once

#include "krw/family_page.h"

namespace krw {

// Everything the database holds about the couple of the page drawn last, in rows 1 to 17; the caller
// provides the background.
void draw_details(Browser& b, bool quiet);

}  // namespace krw
