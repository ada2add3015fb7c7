// The browser on the largest database the format allows (32767 records): from the start of the program to
// page 1 on the screen, one page draw, and printing all charts and the index to a file.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include "common/file_io.h"
#include "krw/app/start_up.h"
#include "krw/browse/family_page.h"
#include "krw/reports/name_index.h"
#include "krw/reports/three_generation_chart.h"
#include "platform/memory_console.h"
#include "testing/family_builder.h"

namespace {

// 32767 people in 16383 couples; couple k has the four children 4k-1 to 4k+2.
testing_support::FamilyBuilder& largest_family() {
  // Built once on first use and shared by every benchmark and by largest_folder.
  static testing_support::FamilyBuilder family = [] {
    testing_support::FamilyBuilder f;
    const int people = common::kMaxRecords;
    for (int p = 1; p <= people; ++p) {
      // Odd records are men, even ones women; surnames repeat every 997 records, so record 998
      // shares one with record 1. Record 5 gets birth 18050101.
      f.person("Given" + std::to_string(p) + " Second /Surname" + std::to_string(p % 997) + "/",
               p % 2 != 0 ? 'M' : 'F',
               {.birth = 18000000 + (p % 200) * 10000 + 101,
                .birth_place = "Town, County, Country",
                .death = 19000000 + (p % 90) * 10000});
    }
    // Couple k is records 2k-1 and 2k, so k stops at 16383. The children are capped at the last
    // record: k = 1 gets 3 to 6, k = 8192 gets only 32767, and every later couple gets none.
    for (int k = 1; 2 * k <= people; ++k) {
      std::vector<common::RecordNumber> children;
      for (int c = 4 * k - 1; c <= 4 * k + 2 && c <= people; ++c)
        children.push_back(static_cast<common::RecordNumber>(c));
      f.marry(static_cast<common::RecordNumber>(2 * k - 1), static_cast<common::RecordNumber>(2 * k),
              {18500000, "Church, Town"}, children);
    }
    // Called after every person and marriage is added.
    f.rank_index();
    return f;
  }();
  return family;
}

const std::filesystem::path& largest_folder() {
  // Written once per process: mkdtemp fills in the pattern in place, and the folder is not removed
  // afterwards.
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "krw-bench-XXXXXX").string();
    std::filesystem::path path = ::mkdtemp(pattern.data());
    // A non-empty result from write means the files were not written; every benchmark reads this
    // folder, so the run stops.
    if (!largest_family().write(path).empty()) std::abort();
    return path;
  }();
  return folder;
}

void BM_StartUpToPageOne(benchmark::State& state) {
  const krw::app::Places places{largest_folder(), {}};
  for (auto _ : state) {
    platform::MemoryConsole console;
    // The keys are queued before run starts so it finds input waiting instead of blocking on the
    // console.
    console.type("xQ");
    benchmark::DoNotOptimize(krw::app::run({}, console, places, platform::system_local_time));
  }
  state.counters["records"] = static_cast<double>(largest_family().records().size());
}
BENCHMARK(BM_StartUpToPageOne)->Unit(benchmark::kMillisecond);

void BM_BuildTables(benchmark::State& state) {
  // Read once outside the loop with an empty names file, so only table building is timed; the
  // dereference assumes the read succeeded.
  const auto individuals = common::read_whole_file(largest_folder() / "INDIVGED.KRW");
  const krw::data::Database db(*individuals, {});
  for (auto _ : state) benchmark::DoNotOptimize(krw::data::build_tables(db));
}
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond);

void BM_DrawPage(benchmark::State& state) {
  platform::Screen screen;
  platform::MemoryConsole console;
  krw::ui::ScreenKit kit(screen, console, krw::ui::kColourSet);
  krw::print::Printer printer{kit, largest_folder(), platform::system_local_time, {}};
  krw::browse::RunState s(kit, printer,
                          krw::data::Database(*common::read_whole_file(largest_folder() / "INDIVGED.KRW"),
                                              *common::read_whole_file(largest_folder() / "NAMES.KRW")),
                          largest_folder());
  // The frame is drawn once, so each iteration times only the page contents.
  krw::browse::draw_page_frame(kit);
  long page = 1;
  for (auto _ : state) {
    krw::browse::draw_page(s, page, false);
    // Cycles through every page: with last_page 3 the pages go 1, 2, 3, 1.
    page = page % s.tables.last_page + 1;
  }
  state.counters["pages"] = s.tables.last_page;
}
BENCHMARK(BM_DrawPage)->Unit(benchmark::kMicrosecond);

// The browser on the largest database with a printer writing to a file, for a text printer (argument 0)
// or a PostScript printer (argument 1).
struct PrintBench {
  // Members are initialised in declaration order: kit uses screen and console, printer uses kit,
  // and run uses kit and printer, so they must stay in this order.
  platform::Screen screen;
  platform::MemoryConsole console;
  krw::ui::ScreenKit kit{screen, console, krw::ui::kColourSet};
  krw::print::Printer printer{kit, largest_folder(), platform::system_local_time, {}};
  krw::browse::RunState run{kit, printer,
                            krw::data::Database(*common::read_whole_file(largest_folder() / "INDIVGED.KRW"),
                                                *common::read_whole_file(largest_folder() / "NAMES.KRW")),
                            largest_folder()};
  krw::reports::ChartRange range;
  // One output path in the shared database folder, reused by every instance.
  std::filesystem::path output = largest_folder() / "prn";

  // The printer type is set before page 1 is drawn, so the browser state starts with the chosen
  // printer.
  explicit PrintBench(bool postscript) {
    printer.settings.postscript = postscript ? 1 : 0;
    krw::browse::draw_page_frame(kit);
    krw::browse::draw_page(run, 1, false);
  }
  // A fresh, empty output file for each run.
  void open_output() {
    // Removing first makes each iteration write into an empty file; printed_bytes therefore
    // reports the last iteration only.
    std::filesystem::remove(output);
    printer.channel = platform::open_output_channel(output).channel;
  }
  std::uintmax_t printed_bytes() const { return std::filesystem::file_size(output); }
};

void BM_PrintAllCharts(benchmark::State& state) {
  PrintBench bench(state.range(0) != 0);
  for (auto _ : state) {
    bench.open_output();
    // The keystrokes are queued before chart_options runs, so it reads them as its input instead
    // of waiting.
    bench.console.type("C\x1B");
    krw::reports::chart_options(bench.run, bench.range);
  }
  state.counters["pages"] = bench.run.tables.last_page;
  state.counters["bytes"] = static_cast<double>(bench.printed_bytes());
}
BENCHMARK(BM_PrintAllCharts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PrintIndex(benchmark::State& state) {
  PrintBench bench(state.range(0) != 0);
  for (auto _ : state) {
    bench.open_output();
    // Queued before print_index so its input is already waiting.
    bench.console.type("I");
    krw::reports::print_index(bench.run);
  }
  // Counts every record in the database, e.g. 32767, not the lines printed.
  state.counters["records"] = static_cast<double>(bench.run.db.record_count());
  state.counters["bytes"] = static_cast<double>(bench.printed_bytes());
}
BENCHMARK(BM_PrintIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
