// Wall chart files of any length and content, loaded for a small family: the records the file holds take
// its positions and the others keep theirs, a shortfall is reported, and the loaded chart's collisions and
// line file can be made (the line file of a huge grid row by row, without holding it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/krw_check.h"
#include "krw/wallchart/layout/chart_file.h"
#include "krw/wallchart/layout/collisions.h"
#include "krw/wallchart/layout/line_file.h"

using krw_fuzz::check;
namespace wc = krw::wallchart;

// Input: the number of records (one byte), then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int n = data[0] % 64;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  // Couples (1, 2), (3, 4), ... each with the next man as their child.
  std::vector<wc::RecordLinks> records(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    wc::RecordLinks& l = records[static_cast<std::size_t>(r - 1)];
    l.main_record = r;
    l.spouse = r % 2 != 0 ? r + 1 : r - 1;
    l.first_child = r % 2 != 0 ? r + 2 : r + 1;
    l.father = r % 2 != 0 && r > 2 ? r - 2 : 0;
  }
  const wc::FamilyLinks links(records);
  wc::ChartModel before(n);
  for (int r = 1; r <= n; ++r) {
    before.chart_row[static_cast<std::size_t>(r)] = r;
    before.chart_col[static_cast<std::size_t>(r)] = 1;
  }
  const wc::LoadedChart loaded = wc::read_chart_file(bytes, before);
  const std::size_t whole = bytes.size() / 4;
  check(loaded.short_file == (whole < static_cast<std::size_t>(n)));
  for (int r = 1; r <= n; ++r) {
    if (static_cast<std::size_t>(r) > whole) check(loaded.chart.row(r) == r && loaded.chart.col(r) == 1);
  }
  const auto again = wc::chart_file_bytes(loaded.chart);
  check(again.has_value());
  check(wc::read_chart_file(*again, before).chart == loaded.chart);

  wc::Collisions collisions(loaded.chart);
  std::int64_t named = 0;
  while (collisions.next() && named < 5000) ++named;
  check(named <= collisions.count());
  for (auto type : {wc::ChartType::descendants, wc::ChartType::ancestors}) {
    const wc::LineFile file = wc::draw_lines(loaded.chart, links, type);
    check(file.size() == static_cast<std::int64_t>(loaded.chart.max_row) * loaded.chart.max_col);
    int rows = 0;
    file.write_rows([&](std::string_view row) {
      check(static_cast<int>(row.size()) == loaded.chart.max_col);
      return ++rows < 3 && file.size() < 4'000'000;
    });
  }
  return 0;
}
