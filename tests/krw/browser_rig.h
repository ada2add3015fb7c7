#pragma once

#include <memory>
#include <string>

#include "testing/family_builder.h"
#include "common/name_entry.h"
#include "krw/family_page.h"
#include "krw/line_output.h"
#include "platform/memory_channel.h"
#include "platform/memory_console.h"
#include "testing/temp_folder.h"

namespace krw::testing {

// The date and time that every test runs at.
inline platform::LocalTime fixed_time() { return {2024, 3, 5, 14, 30, 0}; }

// A browser on a memory console over a database described in the test with a FamilyBuilder, with a
// printer that writes into memory and keeps its files in a folder of its own.
struct BrowserRig {
  testing_support::FamilyBuilder family;
  platform::Screen screen;
  platform::MemoryConsole console;
  Database db;
  Tables tables;
  std::unique_ptr<ScreenKit> kit;
  std::unique_ptr<Browser> browser;
  testing_support::TempFolder folder;
  std::unique_ptr<Printer> printer;
  platform::MemoryChannel* channel = nullptr;  // owned by the printer

  // Builds the database from `family` and draws the frame (not a page).
  Browser& open(const ColourSet& colours = kColourSet) {
    family.rank_index();
    db =
        Database(common::encode_individual_file(family.records()), common::encode_names_file(family.names()));
    tables = build_tables(db);
    kit = std::make_unique<ScreenKit>(screen, console, colours);
    browser = std::make_unique<Browser>(Browser{*kit, db, tables, {}});
    printer = std::make_unique<Printer>(Printer{*kit, folder.path(), fixed_time, {}});
    auto memory = std::make_unique<platform::MemoryChannel>();
    channel = memory.get();
    printer->channel = std::move(memory);
    draw_page_frame(*browser);
    return *browser;
  }

  // What the printer was sent so far.
  const std::string& printed() const { return channel->bytes(); }

  std::string text(int row, int first, int last) const { return screen.row_text(row, first, last); }
  std::uint8_t attr(int row, int col) const { return screen.cell(row, col).attr; }
};

inline std::uint8_t attribute(int fg, int bg) { return static_cast<std::uint8_t>(bg * 16 + fg); }

}  // namespace krw::testing
