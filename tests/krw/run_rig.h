#pragma once

#include <memory>

#include "common/individual_record.h"
#include "common/name_entry.h"
#include "krw/browse/family_page.h"
#include "krw/browse/run_state.h"
#include "krw/data/database.h"
#include "testing/family_builder.h"
#include "tests/krw/printer_rig.h"

namespace krw::testing {

// The database of a family described with a FamilyBuilder, its index ranked.
inline data::Database database_of(testing_support::FamilyBuilder& family) {
  family.rank_index();
  return data::Database(common::encode_individual_file(family.records()),
                        common::encode_names_file(family.names()));
}

// The run-wide state of the browser on a memory console over a database described in the test, with the
// printer of PrinterRig.
struct BrowserRig : PrinterRig {
  BrowserRig() : PrinterRig(false) {}

  // Builds the database from `family` and draws the frame (not a page).
  browse::RunState& open(const ui::ColourSet& colours = ui::kColourSet) {
    kit->set_colours(colours);
    run = std::make_unique<browse::RunState>(*kit, *printer, database_of(family), folder.path());
    browse::draw_page_frame(*kit);
    return *run;
  }

  testing_support::FamilyBuilder family;
  std::unique_ptr<browse::RunState> run;
};

}  // namespace krw::testing
