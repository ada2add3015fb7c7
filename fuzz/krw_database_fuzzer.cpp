// Damaged database files: building the tables and drawing pages, the details chart and the child list
// never reach outside the files or the screen, and the page table stays within its pages.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/krw_check.h"
#include "krw/details_chart.h"
#include "krw/family_page.h"
#include "platform/memory_console.h"

using krw_fuzz::check;

// Input: two bytes giving the length of the NAMES.KRW part, that part, then the INDIVGED.KRW part.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t names_size = std::min<std::size_t>(size - 2, data[0] | (data[1] << 8));
  std::vector<std::uint8_t> names(data + 2, data + 2 + names_size);
  std::vector<std::uint8_t> individuals(data + 2 + names_size, data + size);
  const krw::Database db(std::move(individuals), std::move(names));
  if (db.record_count() > 32767) return 0;
  krw::Tables tables = krw::build_tables(db);
  for (long m = 1; m <= db.record_count(); ++m) {
    check(tables.page_table[m] >= 0 && tables.page_table[m] <= tables.last_page);
  }
  for (long p = 1; p <= tables.last_page; ++p) {
    const long first = tables.first_record_of_page(p);
    check(first == 0 || tables.page_table[first] == p);
  }

  platform::Screen screen;
  platform::MemoryConsole console;
  krw::ScreenKit kit(screen, console, krw::kColourSet);
  krw::Browser browser{kit, db, tables, {}};
  krw::draw_page_frame(browser);
  for (long p = 1; p <= std::min(tables.last_page, 64); ++p) {
    krw::draw_page(browser, p, false);
    check(browser.page.child_count() <= krw::kMaxChildren);
    check(screen.row_text(23, 35, 39) == "Page ");
    while (krw::show_more_children(browser)) {
      if (browser.page.child_top == 1) break;
    }
    kit.open_window(1, 1, 24, 80, krw::Frame::none, 11, 0, false);
    krw::draw_details(browser, true);
    kit.close_window();
  }
  return 0;
}
