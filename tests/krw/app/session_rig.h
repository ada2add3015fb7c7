#pragma once

#include <memory>

#include "krw/app/session.h"
#include "krw/browse/family_page.h"
#include "tests/krw/run_rig.h"

namespace krw::testing {

// A session, as start-up makes one, over a database described in the test, with the printer of
// PrinterRig.
struct SessionRig : PrinterRig {
  SessionRig() : PrinterRig(false) {}

  // Builds the database from `family` and draws the frame and page `page`, the session's current page.
  browse::RunState& open(long page) {
    session = std::make_unique<app::Session>(*kit, *printer, database_of(family), folder.path());
    browse::RunState& s = session->state;
    browse::draw_page_frame(*kit);
    s.current_page = page;
    browse::draw_page(s, page, false);
    return s;
  }

  testing_support::FamilyBuilder family;
  std::unique_ptr<app::Session> session;
};

}  // namespace krw::testing
