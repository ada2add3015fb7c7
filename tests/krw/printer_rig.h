#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "krw/print/printer.h"
#include "krw/ui/colours.h"
#include "krw/ui/screen_kit.h"
#include "platform/memory_channel.h"
#include "platform/memory_console.h"
#include "testing/temp_folder.h"
#include "tests/krw/colour_attribute.h"

namespace krw::testing {

// The date and time that every test runs at.
inline platform::LocalTime fixed_time() { return {2024, 3, 5, 14, 30, 0}; }

// A screen kit on a memory console and a printer that writes into memory and keeps its files in a folder
// of its own.
struct PrinterRig {
  // A patterned screen, so that a window that does not give back what it covered shows.
  explicit PrinterRig(bool patterned = true) {
    if (patterned) {
      for (int row = 1; row <= platform::kRows; ++row) {
        for (int col = 1; col <= platform::kCols; ++col) {
          screen.set_cell(row, col,
                          {static_cast<std::uint8_t>('a' + (row * 3 + col) % 26), attribute(11, 0)});
        }
      }
    }
    auto memory = std::make_unique<platform::MemoryChannel>();
    channel = memory.get();
    printer->channel = std::move(memory);
  }

  // What the printer was sent so far.
  const std::string& printed() const { return channel->bytes(); }
  std::string text(int row, int first, int last) const { return screen.row_text(row, first, last); }
  std::uint8_t attr(int row, int col) const { return screen.cell(row, col).attr; }

  platform::Screen screen;
  platform::MemoryConsole console;
  std::unique_ptr<ui::ScreenKit> kit = std::make_unique<ui::ScreenKit>(screen, console, ui::kColourSet);
  testing_support::TempFolder folder;
  std::unique_ptr<print::Printer> printer =
      std::make_unique<print::Printer>(print::Printer{*kit, folder.path(), fixed_time, {}});
  platform::MemoryChannel* channel = nullptr;  // owned by the printer
};

}  // namespace krw::testing
