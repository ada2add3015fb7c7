// Damaged database files: the link check of start-up gives a short list of problems (none for a sound
// file) in time that grows with the file; building the tables and drawing pages, the details chart and the
// child list never reach outside the files or the screen, and the page table stays within its pages.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/individual_record.h"
#include "common/link_check.h"
#include "fuzz/krw_check.h"
#include "krw/browse/details_chart.h"
#include "krw/browse/family_page.h"
#include "platform/memory_console.h"

using krw_fuzz::check;

// Input: two bytes giving the length of the NAMES.KRW part, that part, then the INDIVGED.KRW part.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t names_size = std::min<std::size_t>(size - 2, data[0] | (data[1] << 8));
  std::vector<std::uint8_t> names(data + 2, data + 2 + names_size);
  std::vector<std::uint8_t> individuals(data + 2 + names_size, data + size);
  if (individuals.size() > 32767 * common::kIndividualRecordSize) return 0;
  check(common::link_problems(individuals).size() <= 1000);
  krw::data::Database database(std::move(individuals), std::move(names));
  if (database.record_count() > 32767) return 0;
  platform::Screen screen;
  platform::MemoryConsole console;
  krw::ui::ScreenKit kit(screen, console, krw::ui::kColourSet);
  krw::print::Printer printer{kit, {}, [] { return platform::LocalTime{}; }, {}};
  krw::browse::RunState s(kit, printer, std::move(database), {});
  const krw::data::Tables& tables = s.tables;
  for (long m = 1; m <= s.db.record_count(); ++m) {
    check(tables.page_table[m] >= 0 && tables.page_table[m] <= tables.last_page);
  }
  for (long p = 1; p <= tables.last_page; ++p) {
    const long first = tables.first_record_of_page(p);
    check(first == 0 || tables.page_table[first] == p);
  }

  krw::browse::draw_page_frame(kit);
  for (long p = 1; p <= std::min(tables.last_page, 64); ++p) {
    krw::browse::draw_page(s, p, false);
    check(s.page.child_count() <= krw::browse::kMaxChildren);
    check(screen.row_text(23, 35, 39) == "Page ");
    while (krw::browse::show_more_children(s)) {
      if (s.page.child_top == 1) break;
    }
    kit.open_window(1, 1, 24, 80, krw::ui::Frame::none, 11, 0, false);
    krw::browse::draw_details(s, true);
    kit.close_window();
  }
  return 0;
}
