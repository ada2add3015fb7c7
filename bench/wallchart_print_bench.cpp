// The whole wall chart of the largest database the format allows (32,767 records) printed to a file, for a
// text printer and for a PostScript printer at the settings every run starts with (80 characters a line,
// 66 usable lines, 12 points): the chart of all people of a deep, branching family, and the ancestor chart
// of a full pedigree, the widest chart there is. Each iteration is the whole job, from reading the line
// file to the last page; laying out the chart is measured by wallchart_bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "bench/wallchart_family.h"
#include "common/name_entry.h"
#include "testing/files.h"
#include "testing/temp_folder.h"
#include "tests/krw/wallchart/headless_run.h"

namespace {

using krw::wallchart::ChartType;
using krw::wallchart::testing::HeadlessRun;

constexpr int kRecords = 32767;

struct Chart {
  testing_support::TempFolder folder;
  std::unique_ptr<HeadlessRun> headless;
};

// The chart laid out once, with its line file, for each kind of family.
Chart& chart(bool pedigree) {
  static std::map<bool, Chart> made;
  Chart& c = made[pedigree];
  if (!c.headless) {
    testing_support::FamilyBuilder family =
        pedigree ? wallchart_bench::full_pedigree(kRecords) : wallchart_bench::family(kRecords).builder;
    krw::data::Database db(common::encode_individual_file(family.records()),
                           common::encode_names_file(family.names()));
    c.headless = std::make_unique<HeadlessRun>(std::move(db), c.folder.path());
    c.headless->lay_out({pedigree ? ChartType::ancestors : ChartType::all_people, 1, 4, true}, 1);
  }
  return c;
}

void print_chart(benchmark::State& state, bool pedigree, bool postscript) {
  Chart& c = chart(pedigree);
  HeadlessRun& h = *c.headless;
  krw::print::PrinterSettings& s = h.printer.settings;
  s = krw::print::PrinterSettings{};
  if (postscript) {
    s.postscript = 1;
    s.init_string.clear();
  }
  const auto output = c.folder.path() / "wall.prn";
  bool printed = true;
  for (auto _ : state) printed = h.print_to(output) && printed;
  if (!printed) state.SkipWithError("the chart was not printed");
  const std::string bytes = testing_support::read_file(output);
  std::int64_t pages = 0;
  if (postscript) {
    for (std::size_t at = 0; (at = bytes.find("showpage", at)) != std::string::npos; at += 8) ++pages;
  } else {
    // A strip ends with a page eject; within it, a page is full after the usable lines, and the paper
    // moves on by itself.
    std::size_t at = 0;
    for (std::size_t end; (end = bytes.find('\f', at)) != std::string::npos; at = end + 1) {
      const std::string_view strip(bytes.data() + at, end - at);
      std::int64_t lines = 0;
      for (std::size_t i = 0; (i = strip.find("\r\n", i)) != std::string_view::npos; i += 2) ++lines;
      pages += std::max<std::int64_t>((lines + s.wall_usable_lines - 1) / s.wall_usable_lines, 1);
    }
  }
  state.counters["rows"] = h.run.chart.max_row;
  state.counters["cols"] = h.run.chart.max_col;
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
  state.counters["pages_per_s"] = benchmark::Counter(
      static_cast<double>(pages) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove(output);
}

void all_people_text(benchmark::State& state) { print_chart(state, false, false); }
void all_people_postscript(benchmark::State& state) { print_chart(state, false, true); }
void full_pedigree_text(benchmark::State& state) { print_chart(state, true, false); }
void full_pedigree_postscript(benchmark::State& state) { print_chart(state, true, true); }

}  // namespace

BENCHMARK(all_people_text)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(all_people_postscript)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(full_pedigree_text)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(full_pedigree_postscript)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
