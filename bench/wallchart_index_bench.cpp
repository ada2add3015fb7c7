// The index of the people on the wall chart when the chart holds the whole of the largest database the
// format allows (32,767 records), printed to a file for a text printer (argument 0) and a PostScript printer
// (argument 1) at the index settings every run starts with. Each iteration is the whole job from the key
// on the index options screen to the last page.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/wallchart_family.h"
#include "common/name_entry.h"
#include "krw/reports/name_index.h"
#include "testing/files.h"
#include "testing/temp_folder.h"
#include "tests/krw/wallchart/headless_run.h"

namespace {

using krw::wallchart::testing::HeadlessRun;

constexpr int kRecords = 32767;
constexpr int kColumns = 256;

struct WholeChart {
  testing_support::TempFolder folder;
  std::unique_ptr<HeadlessRun> headless;
};

// Every record of the family on a chart of its own cell, so that every record has an entry.
WholeChart& whole_chart() {
  static WholeChart c;
  if (!c.headless) {
    testing_support::FamilyBuilder family = wallchart_bench::family(kRecords).builder;
    family.rank_index();
    krw::data::Database db(common::encode_individual_file(family.records()),
                           common::encode_names_file(family.names()));
    c.headless = std::make_unique<HeadlessRun>(std::move(db), c.folder.path());
    krw::wallchart::ChartModel& chart = c.headless->run.chart;
    chart = krw::wallchart::ChartModel(kRecords);
    for (int r = 1; r <= kRecords; ++r) {
      chart.chart_row[static_cast<std::size_t>(r)] = (r - 1) / kColumns + 1;
      chart.chart_col[static_cast<std::size_t>(r)] = (r - 1) % kColumns + 1;
    }
    recount(chart);
  }
  return c;
}

void BM_WallChartIndex(benchmark::State& state) {
  WholeChart& c = whole_chart();
  HeadlessRun& h = *c.headless;
  h.printer.settings = krw::print::PrinterSettings{};
  h.printer.settings.postscript = state.range(0) != 0 ? 1 : 0;
  const auto output = c.folder.path() / "index.prn";
  for (auto _ : state) {
    std::filesystem::remove(output);
    h.printer.channel = platform::open_output_channel(output).channel;
    if (!h.printer.channel) {
      state.SkipWithError("the output file cannot be opened");
      return;
    }
    h.console.type("I");
    try {
      krw::reports::print_index(h.run, krw::reports::wall_chart_selection(h.run));
    } catch (const platform::MemoryConsole::OutOfKeys&) {
      state.SkipWithError("the index asked for a key");
      return;
    }
    h.printer.channel.reset();
  }
  const std::string bytes = testing_support::read_file(output);
  std::int64_t pages = 0;
  const std::string page_end = state.range(0) != 0 ? "showpage" : "\f";
  for (std::size_t at = 0; (at = bytes.find(page_end, at)) != std::string::npos; at += page_end.size())
    ++pages;
  state.counters["records"] = kRecords;
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
  std::filesystem::remove(output);
}

}  // namespace

BENCHMARK(BM_WallChartIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
