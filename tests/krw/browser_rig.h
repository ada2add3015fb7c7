#pragma once

#include <memory>
#include <string>

#include "common/family_builder.h"
#include "common/name_entry.h"
#include "krw/family_page.h"
#include "platform/memory_console.h"

namespace krw::testing {

// A browser on a memory console over a database described in the test with a FamilyBuilder.
struct BrowserRig {
  common::FamilyBuilder family;
  platform::Screen screen;
  platform::MemoryConsole console;
  Database db;
  Tables tables;
  std::unique_ptr<ScreenKit> kit;
  std::unique_ptr<Browser> browser;

  // Builds the database from `family` and draws the frame (not a page).
  Browser& open(const ColourSet& colours = kColourSet) {
    family.rank_index();
    db =
        Database(common::encode_individual_file(family.records()), common::encode_names_file(family.names()));
    tables = build_tables(db);
    kit = std::make_unique<ScreenKit>(screen, console, colours);
    browser = std::make_unique<Browser>(Browser{*kit, db, tables, {}});
    draw_page_frame(*browser);
    return *browser;
  }

  std::string text(int row, int first, int last) const { return screen.row_text(row, first, last); }
  std::uint8_t attr(int row, int col) const { return screen.cell(row, col).attr; }
};

inline std::uint8_t attribute(int fg, int bg) { return static_cast<std::uint8_t>(bg * 16 + fg); }

}  // namespace krw::testing
