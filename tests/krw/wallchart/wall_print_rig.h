#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "krw/wallchart/layout/chart_model.h"
#include "krw/wallchart/layout/line_file.h"
#include "tests/krw/print_rig.h"
#include "tests/krw/run_rig.h"

namespace krw::wallchart::testing {

// Box characters printed as ASCII characters of their own, so that an expected line shows which one was
// sent: ┌ r, ┐ 7, ┘ J, └ L, ─ -, │ |, ┴ ^, ┬ v, ├ }, ┤ {, ┼ +, ╞ [, ╡ ], · "." and the double lines #.
inline const std::string kWallAscii = "r7JL-|^v}{+[]############.####";

// A line file written in the same letters: each text is one chart row, one character per column.
inline std::string line_file(const std::vector<std::string>& rows) {
  std::string bytes;
  for (const std::string& row : rows) {
    for (char c : row) {
      switch (c) {
        case '|': bytes += lines::vertical; break;
        case '}': bytes += lines::down_right; break;
        case 'v': bytes += lines::down_horizontal; break;
        case '7': bytes += lines::down_left; break;
        case '-': bytes += lines::horizontal; break;
        case 'L': bytes += lines::up_right; break;
        case 'J': bytes += lines::up_left; break;
        default: bytes += c; break;
      }
    }
  }
  return bytes;
}

struct Placed {
  int record;
  int row;
  int col;
};

// The browser's run over a database described in the test, with a wall chart placed by hand and its
// line file in the working folder; the printer prints the box characters as kWallAscii.
struct WallRig : krw::testing::BrowserRig {
  WallRig() { printer->settings.translation = kWallAscii; }

  // Opens the database and puts the chart in memory as the layout would leave it.
  browse::RunState& chart(const std::vector<Placed>& placed, ChartType type,
                          const std::vector<std::string>& rows) {
    open();
    run->chart = ChartModel(static_cast<int>(run->db.record_count()));
    for (const Placed& p : placed) {
      run->chart.chart_row[static_cast<std::size_t>(p.record)] = p.row;
      run->chart.chart_col[static_cast<std::size_t>(p.record)] = p.col;
    }
    recount(run->chart);
    run->chart_type = type;
    run->print_date = "05Mar24";
    run->print_time = " 2:30PM";
    folder.write("krwlines.txt", line_file(rows));
    return *run;
  }
};

// The lines of each page of a text printer's job: what lies between the printer mode command at the start
// and the initialization string at the end, cut at every page eject. The last entry holds what follows
// the last eject (nothing when the job ended with one).
inline std::vector<std::vector<std::string>> job_pages(const std::string& printed,
                                                       std::string_view mode = "\x12",
                                                       std::string_view init = "\x1B@") {
  std::string body = printed;
  if (body.starts_with(mode)) body.erase(0, mode.size());
  if (body.ends_with(init)) body.erase(body.size() - init.size());
  std::vector<std::vector<std::string>> pages;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = body.find('\f', at);
    pages.push_back(krw::testing::printed_lines(body.substr(at, end == std::string::npos ? end : end - at)));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return pages;
}

}  // namespace krw::wallchart::testing
